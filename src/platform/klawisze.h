// Turns what a terminal or the Windows console sends for one key press into one key.
#pragma once

#include "platforma.h"

#include <functional>

// Returns the next byte (0-255); -1 at the end of input; klawisz_blad when
// the read failed; -2 when `limit_ms` >= 0 and nothing arrived within that
// many milliseconds.
using zrodlo_bajtow = std::function<int(int limit_ms)>;
// Gives back the last byte the source returned: it is the next one read.
using zwrot_bajtu = std::function<void(int bajt)>;

// How long the rest of a key's bytes may lag behind its first byte; a lone
// Esc is told from an escape sequence by this wait.
inline constexpr int limit_sekwencji_ms = 50;

// Reads one whole key: its code for a single ASCII byte, 0 for an escape
// sequence, a lone Esc or a non-ASCII character, -1 at the end of input or
// for the byte `koniec_wejscia` (the terminal's end-of-input key; a NUL never
// is), klawisz_blad when its first byte could not be read. A byte from 0x80
// up takes only the continuation bytes (0x80-0xBF) that follow it; the first
// byte that cannot continue it is given back, as the next key's.
int dekoduj_klawisz(const zrodlo_bajtow& nastepny, const zwrot_bajtu& oddaj,
                    int koniec_wejscia = -1);

// The Windows console's key codes, as _getch returns them: one code a key,
// two for a cursor or function key (the first 0 or 224), both at once.
// Some runtimes (wine's) give the codes above 127 as negative numbers.
using zrodlo_kodow = std::function<int()>;
// Whether a code is waiting already, as _kbhit tells: true between the two
// codes of a cursor key, false after a letter whose code is 224 (O acute in
// code page 852) or a lone 0.
using czeka_kod = std::function<bool()>;

// Ctrl-C, which _getch takes as a key (code 3) and not as a signal.
inline constexpr int klawisz_przerwania = -3;

// Reads one whole key: its code for an ASCII character, 0 for any other key,
// and klawisz_przerwania for Ctrl-C. A console has no end of input.
int dekoduj_kod_konsoli(const zrodlo_kodow& getch, const czeka_kod& kbhit);
