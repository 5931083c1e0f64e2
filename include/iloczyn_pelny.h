// The full 128-bit product of two 64-bit numbers, which modular arithmetic
// near 2^63 needs. The only place that may name the compiler's 128-bit type;
// DZIELNIKI_BEZ_INT128 makes a build take the standard fallback instead.
#pragma once

#include <cstdint>

struct iloczyn_128 {
    std::uint64_t gora;
    std::uint64_t dol;
};

// From 32-bit halves, in standard C++. Always compiled, so every build can test it.
inline iloczyn_128 iloczyn_polowek(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t maska = 0xffffffffu;
    const std::uint64_t a0 = a & maska, a1 = a >> 32, b0 = b & maska, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // At most 3 * (2^32 - 1): no overflow.
    const std::uint64_t srodek = (p00 >> 32) + (p01 & maska) + (p10 & maska);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (srodek >> 32), (srodek << 32) | (p00 & maska)};
}

#if defined(__SIZEOF_INT128__) && !defined(DZIELNIKI_BEZ_INT128)
__extension__ typedef unsigned __int128 slowo_128;

inline iloczyn_128 iloczyn_pelny(std::uint64_t a, std::uint64_t b)
{
    const slowo_128 p = static_cast<slowo_128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}
#else
inline iloczyn_128 iloczyn_pelny(std::uint64_t a, std::uint64_t b) { return iloczyn_polowek(a, b); }
#endif
