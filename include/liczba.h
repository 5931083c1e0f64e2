// The numbers the program answers about: their type and their range, kept
// here alone. The reading of numbers and every text that names the range are
// built from these.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

using calkowita = std::int64_t;

inline constexpr calkowita najmniejsza_liczba = std::numeric_limits<calkowita>::min();
inline constexpr calkowita najwieksza_liczba = std::numeric_limits<calkowita>::max();

// |n| for every number of the range, the smallest included: only unsigned
// has room for it.
using modul_liczby = std::make_unsigned_t<calkowita>;

inline constexpr modul_liczby modul(calkowita n)
{
    return n < 0 ? modul_liczby{0} - static_cast<modul_liczby>(n) : static_cast<modul_liczby>(n);
}
