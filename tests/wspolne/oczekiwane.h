// What the tests expect the program to say, written here once: its texts, the
// reports on the numbers the tests type, by hand, and for numbers made up in
// bulk, the report built by the tests' own formatter over the tests' own sieve.
#pragma once

#include "sito.h"

#include <cstdint>
#include <string>
#include <vector>

// Puts the first 200000 primes into the program's table.
void zaladuj_tablice();

inline bool konczy_sie(const std::string& tekst, const std::string& koncowka)
{
    return tekst.size() >= koncowka.size() &&
           tekst.compare(tekst.size() - koncowka.size(), koncowka.size(), koncowka) == 0;
}

// The text of a file under tests/wspolne/, without the line end that closes its last line.
std::string plik_testow(const std::string& nazwa);

// Inline, so that constants built from them in the tests see them initialised.
inline const std::string zacheta = "Podaj liczbe: ";
inline const std::string menu =
    "N - nastepna liczba    K - koniec programu   C - nastepna liczba i czyszczenie ekranu";
inline const std::string pozegnanie = "Koniec programu. Wcisnij dowolny klawisz...";
inline const std::string nie_liczba = "To nie jest liczba calkowita.";
inline const std::string poza_zakresem = "Liczba poza zakresem od -2147483648 do 2147483647.";
// What C writes to a terminal: cursor home, clear the screen and its scrollback.
inline const std::string czyszczenie = "\x1b[H\x1b[2J\x1b[3J";
// From the last menu line (or an empty prompt) to the end of a session.
inline const std::string zakonczenie = "\n\n" + pozegnanie + "\n";

// A report on one number followed by the menu line, exactly as printed. The one
// on 360 is the file the shell tests read too.
inline const std::string raport_360 = plik_testow("raport_360.txt");

inline const std::string raport_0 =
    "Liczba: 0       Ilosc dzielnikow: 0\n"
    "\n"
    "Dzielniki: \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           \n"
    "\n" +
    menu;

inline const std::string raport_1 =
    "Liczba: 1       Ilosc dzielnikow: 1\n"
    "\n"
    "Dzielniki: 1. \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           \n"
    "\n" +
    menu;

inline const std::string raport_2 =
    "Liczba: 2       Ilosc dzielnikow: 2\n"
    "\n"
    "Dzielniki: 1, 2. \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           2. \n"
    "\n" +
    menu;

inline const std::string raport_5 =
    "Liczba: 5       Ilosc dzielnikow: 2\n"
    "\n"
    "Dzielniki: 1, 5. \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           5. \n"
    "\n" +
    menu;

inline const std::string raport_7 =
    "Liczba: 7       Ilosc dzielnikow: 2\n"
    "\n"
    "Dzielniki: 1, 7. \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           7. \n"
    "\n" +
    menu;

inline const std::string raport_12 =
    "Liczba: 12       Ilosc dzielnikow: 6\n"
    "\n"
    "Dzielniki: 1, 12, 2, 6, 3, 4. \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           2, 2, 3. \n"
    "\n" +
    menu;

inline const std::string raport_34 =
    "Liczba: 34       Ilosc dzielnikow: 4\n"
    "\n"
    "Dzielniki: 1, 34, 2, 17. \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           2, 17. \n"
    "\n" +
    menu;

inline const std::string raport_minus_3 =
    "Liczba: -3       Ilosc dzielnikow: 0\n"
    "\n"
    "Dzielniki: \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           3. \n"
    "\n" +
    menu;

inline const std::string raport_minus_5 =
    "Liczba: -5       Ilosc dzielnikow: 0\n"
    "\n"
    "Dzielniki: \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           5. \n"
    "\n" +
    menu;

inline const std::string raport_najwiekszej =  // 2147483647, a prime
    "Liczba: 2147483647       Ilosc dzielnikow: 2\n"
    "\n"
    "Dzielniki: 1, 2147483647. \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           2147483647. \n"
    "\n" +
    menu;

inline const std::string raport_najmniejszej =  // -2147483648, 31 twos
    "Liczba: -2147483648       Ilosc dzielnikow: 0\n"
    "\n"
    "Dzielniki: \n"
    "Rozklad na czynniki pierwsze:\n"
    "\n"
    "           2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n"
    "\n"
    "           2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n"
    "\n"
    "           2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n"
    "\n"
    "           2. \n"
    "\n" +
    menu;

// The positive divisors of `n` by plain trial division up to the square root,
// each with its partner right after it (the root once); none for n <= 0.
std::vector<std::int32_t> dzielniki_w_parach(std::int64_t n);

// The report on `n` followed by the menu line, as the hand-written ones above,
// built without the program: divisors by trial division, factors from the sieve.
std::string raport_wzorcowy(std::int32_t n);
