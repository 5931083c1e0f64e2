// The prime factorisation of `liczba`, made once per number for both sections.
#pragma once

#include <cstdint>

// How many factors the last factorisation put into `dz_p`; the factor section
// copies it into `ilosc` once the divisor count has been printed.
extern std::int32_t ilosc_czynnikow;

// Fills `dz_p` with the prime factors of |liczba| in non-decreasing order, each
// as often as it divides (none for 0 and +-1); does nothing if `liczba` is the
// number it factorised last. Needs the loaded table.
void rozloz_liczbe();
