// The usual table entry, read eight bytes at a time in plain C++: one to
// seven digits and, right after them, the byte that ends them.
#pragma once

#include <cstdint>

namespace krotki_wpis_szczegoly {

// Each of the eight bytes set to `b`.
constexpr std::uint64_t w_kazdym_bajcie(unsigned char b) { return 0x0101010101010101u * b; }

// p[0..7] with p[0] lowest, on any byte order. Written out, not as a loop:
// so GCC and Clang make it one load.
inline std::uint64_t osiem_bajtow(const char* p)
{
    const auto b = [p](int i) { return std::uint64_t{static_cast<unsigned char>(p[i])} << 8 * i; };
    return b(0) | b(1) | b(2) | b(3) | b(4) | b(5) | b(6) | b(7);
}

}  // namespace krotki_wpis_szczegoly

// How many digits p[0..7] starts with, when 1 to 7 (their value goes to
// `wartosc`); 0 when it starts with no digit or with eight.
inline unsigned krotki_wpis(const char* p, std::uint32_t& wartosc)
{
    using namespace krotki_wpis_szczegoly;
    // Digits become bytes 0..9; any other byte is 10 or more.
    const std::uint64_t x = osiem_bajtow(p) ^ w_kazdym_bajcie('0');
    // The top bit of each byte from 10 up. A carry out of such a byte may mark
    // the byte above it too, but only the lowest marked byte is used.
    const std::uint64_t nie_cyfry = ((x + w_kazdym_bajcie(0x76)) | x) & w_kazdym_bajcie(0x80);
    // The lowest mark is bit 8n + 7; a multiply picks byte 7 - n of the
    // constant, which holds n. No mark, or one on byte 0, gives 0.
    const std::uint64_t najnizszy = nie_cyfry & (0 - nie_cyfry);
    const auto n = static_cast<unsigned>(((najnizszy >> 7) * 0x0001020304050607u) >> 56);
    if (n == 0)
        return 0;
    // The digits moved to the top bytes, zeros below them, are eight digits:
    // pairs, then fours, then the eight, each in one multiply. The move is
    // folded into the first (one multiply, not a shift and a multiply that
    // compilers spell out in four steps).
    const std::uint64_t pary = std::uint64_t{10 * 256 + 1} << (64 - 8 * n);
    std::uint64_t v = ((x * pary) >> 8) & 0x00FF00FF00FF00FFu;
    v = ((v * (100 * 65536 + 1)) >> 16) & 0x0000FFFF0000FFFFu;
    v = (v * (10000 * 4294967296u + 1)) >> 32;
    wartosc = static_cast<std::uint32_t>(v);
    return n;
}
