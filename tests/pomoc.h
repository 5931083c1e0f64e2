// Shared by the tests: the real prime table, the report on 360 as a user sees
// it, and temporary folders and files.
#pragma once

#include "sito.h"

#include <cstdint>
#include <string>
#include <vector>

// Puts the first 200000 primes into the program's table.
void zaladuj_tablice();

// Both report sections for `n`, as printed.
std::string raport(std::int32_t n);

// A fresh empty folder under the system's temporary folder.
std::string nowy_katalog();

void zapisz_plik(const std::string& sciezka, const std::string& tresc);

inline bool konczy_sie(const std::string& tekst, const std::string& koncowka)
{
    return tekst.size() >= koncowka.size() &&
           tekst.compare(tekst.size() - koncowka.size(), koncowka.size(), koncowka) == 0;
}

// Inline, so that constants built from them in the tests see them initialised.
inline const std::string menu =
    "N - nastepna liczba    K - koniec programu   C - nastepna liczba i czyszczenie ekranu";

inline const std::string pozegnanie = "Koniec programu. Wcisnij dowolny klawisz...";

// The report on 360 followed by the menu line, exactly as printed.
inline const std::string raport_360 =
    "Liczba: 360       Ilosc dzielnikow: 24\n"
    "\n"
    "Dzielniki: 1, 360, 2, 180, 3, 120, 4, 90, \n"
    "           5, 72, 6, 60, 8, 45, 9, 40, \n"
    "           10, 36, 12, 30, 15, 24, 18, 20. \n"
    "           \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           2, 2, 2, 3, 3, 5. \n"
    "\n" +
    menu;
