// The two sections of the report on `liczba`.
#pragma once

#include "liczba.h"

#include <cstdint>
#include <ostream>

// The most divisors a number of the range has: 9200527969062830400 has 161280.
inline constexpr std::int32_t max_dzielnikow = 161280;
// A nonzero number has at most 63 prime factors counted with repetition.
inline constexpr std::int32_t max_czynnikow = 64;

// Filled by the sections; the first `ilosc` entries are valid.
extern calkowita dzielniki[max_dzielnikow];
extern calkowita dz_p[max_czynnikow];

// The number, its divisor count and its divisors, in pairs (1 and the number
// first); they come from the factorisation, so this needs the loaded table too.
void sekcja_dzielnikow(std::ostream& wy);

// The heading and the prime factors in non-decreasing order; needs the loaded table.
void sekcja_czynnikow(std::ostream& wy);
