// How the report prints a list of numbers: separators, full stop and rows.
#pragma once

#include "liczba.h"

#include <cstdint>
#include <ostream>

// Starts every continuation row; as long as "Dzielniki: ", so rows line up.
inline constexpr const char* wciecie = "           ";

// Prints `ile` items of `pozycje`, each followed by ", " (the last by ". "),
// and after every `w_wierszu` items `konce_linii` line ends and the indent.
void wypisz_liste(std::ostream& wy, const calkowita* pozycje, std::int32_t ile,
                  int w_wierszu, int konce_linii);
