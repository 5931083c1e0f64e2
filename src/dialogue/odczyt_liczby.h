// Reads the input of a session: numbers a line at a time, and the menu keys.
#pragma once

#include "dialog.h"
#include "regula_liczby.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

// Where a session's input comes from, the current line, and where its
// unused words start. The line's buffer is reused: no allocation per number.
struct wejscie {
    std::istream& we;
    std::ostream& wy;
    tryb_konsoli konsola;
    std::string linia;
    std::size_t poz = 0;
};

// Shows `zacheta` and takes the next word: the next one on the current line,
// else the first of the next line that has one (the lines after a blank one
// get no prompt of their own). A word that is not a number, or is out of the
// range, drops the rest of its line. `wynik` is written for a number
// only; false at the end of input.
bool czytaj_liczbe(wejscie& z, const char* zacheta, ocena_liczby& ocena, calkowita& wynik);

// One key from the keyboard; -1 when none can come. Where there is no
// keyboard, the next character of the input after the lines read so far, and
// the rest of its line is the next line read; but a digit or a sign is left
// unread and stands for N (it starts the next number), and so does the end
// of input while the current line holds a word; after that the end is -1.
int czytaj_klawisz(wejscie& z);
