// How the report prints a list of numbers: separators, full stop and rows;
// and the buffer that the report's text goes through.
#pragma once

#include "liczba.h"
#include "uklad_raportu.h"

#include <cstddef>
#include <cstdint>
#include <ostream>

// Text on its way to `wy`, gathered so that it goes out in few writes: a
// stream insertion per number costs many times more than its digits. Line
// ends flush as the program's line end does (koniec_linii); whatever is left
// goes out with wypisz() or at the end of the buffer's life.
struct tekst_raportu {
    explicit tekst_raportu(std::ostream& strumien) : wy(strumien) {}
    tekst_raportu(const tekst_raportu&) = delete;
    tekst_raportu& operator=(const tekst_raportu&) = delete;
    ~tekst_raportu() { wypisz(); }

    void tekst(const char* t);
    void liczba(calkowita n);
    void koniec_linii();
    // `ile` items of `pozycje`, each followed by ", " (the last by ". "), and
    // after every `w_wierszu` items `konce_linii` line ends and the indent.
    void lista(const calkowita* pozycje, std::int32_t ile, int w_wierszu, int konce_linii);
    void wypisz();

    std::ostream& wy;
    char znaki[4096];
    std::size_t dlugosc = 0;
};

// The list alone, as tekst_raportu::lista prints it.
void wypisz_liste(std::ostream& wy, const calkowita* pozycje, std::int32_t ile,
                  int w_wierszu, int konce_linii);
