// The program in a real terminal, tmux, whose screen the tests read as a
// person sees it. tmux rewraps the rows when the window's width changes, as
// most terminals do, and keeps the rows that scroll off in its history.
#pragma once

#include "katalog.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

class ekran_tmux {
public:
    // Runs the shell command `polecenie` alone in a new window of `szerokosc`
    // by `wysokosc`, a session of its own: the program is the command's last
    // (with `exec`, the window's process itself).
    ekran_tmux(const std::string& polecenie, int szerokosc, int wysokosc);
    ~ekran_tmux();
    ekran_tmux(const ekran_tmux&) = delete;
    ekran_tmux& operator=(const ekran_tmux&) = delete;

    // Types `tekst` as it is.
    void pisz(const std::string& tekst);
    // Presses the keys named as tmux names them (BSpace, Home, C-z).
    void klawisze(const std::vector<std::string>& nazwy);
    void zmien_szerokosc(int szerokosc);

    // The history and the screen, a line a row, without blanks at the ends
    // of the rows nor empty rows at the end.
    std::string ekran();
    // The cursor's row (counted from the first in the history) and column.
    std::pair<int, int> kursor();
    // The program: the window's process, or the child it waits for.
    pid_t pid();

    // Runs `akcja` once the program waits for a key, and waits until, woken
    // by what `akcja` did, it has done what that asks and waits again.
    bool po_akcji(const std::function<void()>& akcja, int ms = 5000);
    // Waits until the screen is `oczekiwany`.
    bool czekaj_na_ekran(const std::string& oczekiwany, int ms = 5000);

private:
    std::string tmux(std::vector<std::string> argumenty);
    katalog_tymczasowy katalog_;
    std::string gniazdo_;
};

// Skips the test (called from its SetUp) where there is no tmux, or one too
// old to resize a window (before 2.9).
void pomin_bez_tmux();

// `tekst` (UTF-8) in rows of `szerokosc` cells, as a terminal wraps a line
// that long, and as the screen is read: without blanks at the ends of the rows.
std::string zawiniete(const std::string& tekst, int szerokosc);
