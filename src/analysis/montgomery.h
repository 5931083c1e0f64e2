// Arithmetic modulo an odd n below 2^63 in Montgomery form (x stands for
// x * 2^64 mod n): a product costs two multiplications and no division.
#pragma once

#include "iloczyn_pelny.h"

#include <cstdint>

struct montgomery {
    // n odd, 1 < n < 2^63: the sums below then stay under 2^64.
    explicit montgomery(std::uint64_t modul) : n(modul)
    {
        // Newton's step doubles the correct low bits; n * n = 1 mod 8 gives 3 to start.
        std::uint64_t odwrotna = n;
        for (int i = 0; i < 5; ++i)
            odwrotna *= 2 - n * odwrotna;
        minus_odwrotna = 0 - odwrotna;
        jeden = (0 - n) % n;
        std::uint64_t r2 = jeden;
        for (int i = 0; i < 64; ++i)
            r2 = dodaj(r2, r2);
        kwadrat_r = r2;
    }

    // (t / 2^64) mod n for t < n * 2^64: adding k * n clears the low word.
    std::uint64_t redukuj(iloczyn_128 t) const
    {
        const std::uint64_t k = t.dol * minus_odwrotna;
        const iloczyn_128 kn = iloczyn_pelny(k, n);
        // The low words sum to 0 or to 2^64; the latter carries one.
        const std::uint64_t przeniesienie = t.dol != 0 ? 1 : 0;
        const std::uint64_t w = t.gora + kn.gora + przeniesienie;
        return w >= n ? w - n : w;
    }

    std::uint64_t mnoz(std::uint64_t a, std::uint64_t b) const { return redukuj(iloczyn_pelny(a, b)); }

    std::uint64_t dodaj(std::uint64_t a, std::uint64_t b) const
    {
        const std::uint64_t s = a + b;
        return s >= n ? s - n : s;
    }

    std::uint64_t odejmij(std::uint64_t a, std::uint64_t b) const { return a >= b ? a - b : a + (n - b); }

    // x / 2 mod n; the same in the form, as the form is a multiple.
    std::uint64_t polowa(std::uint64_t x) const { return (x & 1) == 0 ? x / 2 : x / 2 + n / 2 + 1; }

    // x < n into its form, and back.
    std::uint64_t do_postaci(std::uint64_t x) const { return mnoz(x, kwadrat_r); }
    std::uint64_t z_postaci(std::uint64_t x) const { return redukuj({0, x}); }

    std::uint64_t n;
    std::uint64_t minus_odwrotna;  // -1 / n mod 2^64
    std::uint64_t jeden;           // 1 in the form: 2^64 mod n
    std::uint64_t kwadrat_r;       // 2^128 mod n
};
