// Checks of a pseudo-terminal session that know the program's texts.
#pragma once

#include "terminal_pty.h"

#include <cstdint>
#include <string>

// At the prompt of a `powloka_bash` session: a program run from the shell
// gets the terminal with echo and line editing.
void terminal_zdrowy(sesja_pty& s);

// Types `klawisze` at a fresh prompt, and checks that the report is on `n`.
void wpisz_i_sprawdz(sesja_pty& s, const std::string& klawisze, std::int32_t n);

// At the menu: K, any key at the farewell, and the program ends with status 0.
void zakoncz(sesja_pty& s);

// The same in a `powloka_bash` session, and then the shell ends with status 0.
void zakoncz_w_powloce(sesja_pty& s);
