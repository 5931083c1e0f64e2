// The table of primes that the factor search divides by.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr std::int32_t zakres = 200000;
inline constexpr const char* plik_tablicy = "liczby_pierwsze.txt";

// The entries every load checks against a sieve, the primes up to 46349: the
// factor search may trust no entry past them.
inline constexpr std::int32_t sprawdzone_wpisy = 4793;
inline constexpr std::int32_t ostatnia_sprawdzona = 46349;

// The first `zakres` primes, ascending from 2, once loaded.
extern std::int32_t liczby_p[zakres];

// Why the table could not be loaded: a file that could not be read
// (nie_otwarto), or none in any place searched (nie_znaleziono); `numer` is
// the count read (za_malo) or the entry at fault, counted from 1 (zla_liczba).
struct blad_tablicy {
    enum rodzaj_bledu { brak, nie_otwarto, za_malo, zla_liczba, nie_znaleziono };
    blad_tablicy() = default;
    blad_tablicy(rodzaj_bledu r, std::int32_t n) : rodzaj(r), numer(n) {}
    rodzaj_bledu rodzaj = brak;
    std::int32_t numer = 0;
    // The file at fault as the message names it; "" for the bare `plik_tablicy`.
    std::string plik;
    // The folders searched in vain; "" for a working folder whose path is unknown.
    std::vector<std::string> miejsca;
};

// Fills `liczby_p` from an open table file and checks what the search relies on.
// A read error is never taken for the end of the file.
blad_tablicy wczytaj_tablice(std::FILE* plik);

// Loads the table from the working directory, or else from the program's own
// (or where an installed copy keeps it). An error names the file at fault, or
// the places searched.
blad_tablicy odczyt_danych();

// The error line for the user ("Blad: ..."), without a line end.
std::string opis_bledu(const blad_tablicy& blad);
