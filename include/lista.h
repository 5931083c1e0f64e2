// How the report prints a list of numbers: separators, full stop and rows.
#pragma once

#include "uklad_raportu.h"

#include <cstdint>
#include <ostream>

// Prints `ile` items of `pozycje`, each followed by ", " (the last by ". "),
// and after every `w_wierszu` items `konce_linii` line ends and the indent.
void wypisz_liste(std::ostream& wy, const std::int32_t* pozycje, std::int32_t ile,
                  int w_wierszu, int konce_linii);
