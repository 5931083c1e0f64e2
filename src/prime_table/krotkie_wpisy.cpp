#include "krotkie_wpisy.h"

#include "tablica.h"
#include "znaki_tablicy.h"

#include <cstddef>

namespace {

using u64 = std::uint64_t;

// Each of the eight bytes set to `b`.
constexpr u64 w_kazdym_bajcie(unsigned char b) { return 0x0101010101010101u * b; }

// p[0..7] with digits as bytes 0..9 and p[0] lowest, on any byte order; any
// other byte is 10 or more. Written out, not as a loop, so that GCC and
// Clang read the bytes in one load.
u64 osiem_cyfr(const char* p)
{
    const auto b = [p](int i) { return u64{static_cast<unsigned char>(p[i])} << 8 * i; };
    return (b(0) | b(1) | b(2) | b(3) | b(4) | b(5) | b(6) | b(7)) ^ w_kazdym_bajcie('0');
}

// The top bit of each byte of `x` from 10 up, among the bits of `maska`. A
// carry out of such a byte may mark the byte above it too, so only the
// lowest mark tells.
u64 nie_cyfry(u64 x, u64 maska = w_kazdym_bajcie(0x80))
{
    return ((x + w_kazdym_bajcie(0x76)) | x) & maska;
}

// How many digits `x` starts with, when 1 to 7; 0 when none or eight. The
// lowest mark is bit 8n + 7; a multiply picks byte 7 - n of the constant,
// which holds n.
unsigned ile_cyfr(u64 x)
{
    const u64 m = nie_cyfry(x);
    return static_cast<unsigned>((((m & (0 - m)) >> 7) * 0x0001020304050607u) >> 56);
}

// For `wartosc` of n digits: 10 * 256 + 1 moved up by 64 - 8n bits.
u64 mnoznik(unsigned n) { return u64{10 * 256 + 1} << (64 - 8 * n); }

// The n digits that `x` starts with. Moved to the top bytes, zeros below
// them, they make eight: added in pairs, then fours, then the eight, each by
// one multiply. The move is folded into the first multiply (`mnoznik`):
// compilers spell out a shift and a multiply by 10 * 256 + 1 in five steps.
u64 wartosc(u64 x, u64 mnoznik_n)
{
    u64 v = ((x * mnoznik_n) >> 8) & 0x00FF00FF00FF00FFu;
    v = ((v * (100 * 65536 + 1)) >> 16) & 0x0000FFFF0000FFFFu;
    return (v * (10000 * 4294967296u + 1)) >> 32;
}

}  // namespace

const char* krotkie_wpisy(const char* p, const char* koniec, std::int32_t& ile,
                          std::uint64_t& poprzednia)
{
    // An entry reads p[0..9] at most and takes two bytes at least, so the
    // table has room for all that start before `granica`.
    if (koniec - p <= 9)
        return p;
    const std::ptrdiff_t miejsce = 2 * static_cast<std::ptrdiff_t>(zakres - ile);
    const char* const granica = koniec - 9 - p > miejsce ? p + miejsce : koniec - 9;
    // Copies, so that the stores into the table cannot alias them.
    u64 ostatnia = poprzednia;
    std::int32_t* wpis = liczby_p + ile;
    while (p < granica) {
        // One entry tells the digit count and whether a whitespace follows
        // its separator.
        const char* q = p + static_cast<int>(bialy(*p));
        const u64 x = osiem_cyfr(q);
        const unsigned n = ile_cyfr(x);
        if (n == 0 || bialy(q[n]))
            break;
        const u64 liczba = wartosc(x, mnoznik(n));
        if (liczba <= ostatnia)
            break;
        *wpis++ = static_cast<std::int32_t>(liczba);
        ostatnia = liczba;
        const bool odstep = bialy(q[n + 1]);
        p = q + n + 1 + static_cast<int>(odstep);
        // The entries after it of the same shape. Each is checked, yet none
        // waits for the one before to say where it starts: the step is known.
        const u64 maska = w_kazdym_bajcie(0x80) >> 8 * (7 - n);  // bytes 0..n
        const u64 koniec_cyfr = u64{0x80} << 8 * n;
        const u64 mnoznik_n = mnoznik(n);
        const std::size_t krok = n + 1 + static_cast<std::size_t>(odstep);
        while (p < granica) {
            const u64 y = osiem_cyfr(p);
            if (nie_cyfry(y, maska) != koniec_cyfr || bialy(p[n]) || bialy(p[n + 1]) != odstep)
                break;
            const u64 nastepna = wartosc(y, mnoznik_n);
            if (nastepna <= ostatnia)
                break;
            *wpis++ = static_cast<std::int32_t>(nastepna);
            ostatnia = nastepna;
            p += krok;
        }
    }
    ile = static_cast<std::int32_t>(wpis - liczby_p);
    poprzednia = ostatnia;
    return p;
}
