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
inline const std::string poza_zakresem =
    "Liczba poza zakresem od -9223372036854775808 do 9223372036854775807.";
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

// The edges of the range: 2^63 - 1 = (2^21 - 1)(2^42 + 2^21 + 1), factored by
// hand from 2^21 - 1 = 7^2 * 127 * 337 and 2^42 + 2^21 + 1 = 73 * 92737 * 649657,
// and -2^63, 63 twos.
std::string raport_najwiekszej_64();
std::string raport_najmniejszej_64();

// The positive divisors of `n` by plain trial division up to the square root,
// each with its partner right after it (the root once); none for n <= 0.
std::vector<std::int64_t> dzielniki_w_parach(std::int64_t n);

// The same list for any n > 0 from its prime factors (ascending): every product
// of prime powers, in ascending pairs.
std::vector<std::int64_t> dzielniki_z_czynnikow(std::int64_t n, const std::vector<std::int64_t>& czynniki);

// The report on `n` followed by the menu line, as the hand-written ones above,
// built without the program: divisors by trial division, factors from the
// sieve. For |n| up to 2^31.
std::string raport_wzorcowy(std::int64_t n);

// The same for any `n` whose prime factors are known (ascending), the
// divisors made from them.
std::string raport_z_czynnikow(std::int64_t n, const std::vector<std::int64_t>& czynniki);
