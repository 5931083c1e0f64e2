// The two sections of the report on `liczba`.
#pragma once

#include <cstdint>
#include <ostream>

inline constexpr std::int32_t max_dzielnikow = 3000;
inline constexpr std::int32_t max_czynnikow = 1000;

// Filled by the sections; the first `ilosc` entries are valid.
extern std::int32_t dzielniki[max_dzielnikow];
extern std::int32_t dz_p[max_czynnikow];

// The number, its divisor count and its divisors, in pairs (1 and the number
// first); they come from the factorisation, so this needs the loaded table too.
void sekcja_dzielnikow(std::ostream& wy);

// The heading and the prime factors in non-decreasing order; needs the loaded table.
void sekcja_czynnikow(std::ostream& wy);
