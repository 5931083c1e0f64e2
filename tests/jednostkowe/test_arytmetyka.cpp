// The arithmetic of the factor search by itself: the 128-bit product both
// ways, the integer square root, the primality test and the split by rho.
// Expected values come from the tests' own sieve and primality test, from
// products in 16-bit digits, or from the literature.
#include "arytmetyka.h"
#include "iloczyn_pelny.h"
#include "montgomery.h"
#include "sito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::uint64_t max64 = ~std::uint64_t{0};

// The product by hand in base 2^16: no digit sum can overflow.
iloczyn_128 iloczyn_cyframi(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t w[9] = {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            w[i + j] += ((a >> (16 * i)) & 0xffff) * ((b >> (16 * j)) & 0xffff);
    for (int k = 0; k < 8; ++k) {
        w[k + 1] += w[k] >> 16;
        w[k] &= 0xffff;
    }
    iloczyn_128 p{0, 0};
    for (int k = 3; k >= 0; --k) {
        p.dol = (p.dol << 16) | w[k];
        p.gora = (p.gora << 16) | w[k + 4];
    }
    return p;
}

bool rowne(iloczyn_128 a, iloczyn_128 b) { return a.gora == b.gora && a.dol == b.dol; }

struct znany_iloczyn {
    std::uint64_t a, b;
    iloczyn_128 wynik;
};

// Both ways of multiplying: the one this build uses, and the standard one
// that a compiler without a 128-bit type uses (the sanitizer build runs on it).
TEST(Iloczyn128, ZnaneIloczyny)
{
    const znany_iloczyn przypadki[] = {
        {0, 0, {0, 0}},
        {1, max64, {0, max64}},
        {max64, max64, {max64 - 1, 1}},                 // (2^64 - 1)^2 = 2^128 - 2^65 + 1
        {std::uint64_t{1} << 32, std::uint64_t{1} << 32, {1, 0}},
        {std::uint64_t{1} << 63, 2, {1, 0}},
        {0xffffffffu, 0xffffffffu, {0, 0xfffffffe00000001u}},
        {0x100000001u, 0xffffffffu, {0, max64}},         // (2^32 + 1)(2^32 - 1)
        {0xffffffffffffffffu, 0x100000000u, {0xffffffffu, 0xffffffff00000000u}},
        // Every partial product's carry into the high word at once.
        {0xffffffff00000001u, 0xffffffff00000001u, {0xfffffffe00000002u, 0xfffffffe00000001u}},
    };
    for (const znany_iloczyn& p : przypadki) {
        EXPECT_TRUE(rowne(iloczyn_polowek(p.a, p.b), p.wynik)) << p.a << " * " << p.b;
        EXPECT_TRUE(rowne(iloczyn_pelny(p.a, p.b), p.wynik)) << p.a << " * " << p.b;
        EXPECT_TRUE(rowne(iloczyn_cyframi(p.a, p.b), p.wynik)) << p.a << " * " << p.b;
    }
}

TEST(Iloczyn128, LosoweJakCyframi)
{
    std::mt19937_64 los(2026);
    // Halves near 0 and near 2^32 - 1 make the carries between them.
    const std::uint64_t wzory[] = {0, 1, 0xffffffffu, 0xffffffff00000000u, max64, 0x80000000u};
    for (int proba = 0; proba < 200000; ++proba) {
        std::uint64_t a = los(), b = los();
        if (proba % 4 == 0)
            a ^= wzory[los() % 6];
        if (proba % 8 == 0)
            b = wzory[los() % 6] ^ (los() & 0xff);
        const iloczyn_128 oczekiwany = iloczyn_cyframi(a, b);
        ASSERT_TRUE(rowne(iloczyn_polowek(a, b), oczekiwany)) << a << " * " << b;
        ASSERT_TRUE(rowne(iloczyn_pelny(a, b), oczekiwany)) << a << " * " << b;
    }
}

// Products in Montgomery form against the tests' own, for moduli of every
// size up to 2^63 - 1, operands near 0 and near n among them.
TEST(Montgomery, IloczynJakTestowy)
{
    std::mt19937_64 los(61);
    for (int proba = 0; proba < 3000; ++proba) {
        const std::uint64_t n = proba == 0 ? 9223372036854775807u : (los() >> (1 + los() % 60)) | 3;
        const montgomery m(n);
        for (int k = 0; k < 20; ++k) {
            const std::uint64_t a = k == 0 ? n - 1 : los() % n, b = k < 2 ? n - 1 : los() % n;
            const std::uint64_t iloczyn = m.z_postaci(m.mnoz(m.do_postaci(a), m.do_postaci(b)));
            ASSERT_EQ(iloczyn, iloczyn_mod_testowy(a, b, n)) << a << " * " << b << " mod " << n;
            ASSERT_EQ(m.z_postaci(m.do_postaci(a)), a) << a << " mod " << n;
        }
    }
}

// s * s <= n < (s + 1)^2, with the products made by hand.
bool pierwiastek_dobry(std::uint64_t n, std::uint64_t s)
{
    const iloczyn_128 kw = iloczyn_cyframi(s, s), nast = iloczyn_cyframi(s + 1, s + 1);
    const bool nie_wiekszy = kw.gora == 0 && kw.dol <= n;
    const bool nastepny_wiekszy = nast.gora != 0 || nast.dol > n;
    return nie_wiekszy && nastepny_wiekszy;
}

// Just below, at and just above the squares where a double rounds wrongly:
// (uint64_t)sqrt(3037000499^2 - 1.0) is 3037000499, one too many.
TEST(Pierwiastek, WokolKwadratow)
{
    const std::uint64_t k[] = {1, 2, 3, 4, 46340, 46341, 65535, 65536, 2147483647,
                               3037000499u, 3037000500u, 4294967294u, 4294967295u};
    for (std::uint64_t r : k) {
        const std::uint64_t kw = r * r;
        EXPECT_EQ(pierwiastek_calkowity(kw - 1), r - 1) << r;
        EXPECT_EQ(pierwiastek_calkowity(kw), r) << r;
        if (r < 4294967295u) {
            EXPECT_EQ(pierwiastek_calkowity(kw + 1), r) << r;
        }
    }
    EXPECT_EQ(pierwiastek_calkowity(0), 0u);
    EXPECT_EQ(pierwiastek_calkowity(max64), 4294967295u);
    EXPECT_EQ(pierwiastek_calkowity(9223372036854775807u), 3037000499u);
    EXPECT_EQ(pierwiastek_calkowity(std::uint64_t{1} << 63), 3037000499u);
}

TEST(Pierwiastek, LosoweLiczby)
{
    std::mt19937_64 los(4242);
    for (int proba = 0; proba < 100000; ++proba) {
        const std::uint64_t n = los() >> (los() % 64);
        ASSERT_TRUE(pierwiastek_dobry(n, pierwiastek_calkowity(n))) << n;
    }
    for (std::uint64_t r = 1; r < 200000; ++r)
        ASSERT_EQ(pierwiastek_calkowity(r * r - 1), r - 1) << r;
}

TEST(Pierwsza, JakSitoDoMiliona)
{
    const std::vector<std::int32_t> p = pierwsze_do(1 << 20);
    std::vector<bool> pierwsza_w_sicie(1 << 20 | 1);
    for (std::int32_t x : p)
        pierwsza_w_sicie[static_cast<std::size_t>(x)] = true;
    for (std::uint64_t n = 0; n <= 1 << 20; ++n)
        ASSERT_EQ(pierwsza(n), pierwsza_w_sicie[n]) << n;
}

// Primes at the edges: of 32 bits, of the bases' ranges, below 2^63.
TEST(Pierwsza, ZnanePierwsze)
{
    const std::uint64_t pierwsze[] = {
        2147483647,           // 2^31 - 1
        2305843009213693951,  // 2^61 - 1
        4294967291,           // the largest below 2^32
        4294967311,           // the smallest above 2^32
        4759123129,           // the last below 4759123141, and the first above it
        4759123151,
        2750161,              // the first past the table's 200000
        3037000493,           // the largest whose square is below 2^63
        99999999977, 1000000000039,
        9223372036854775783,  // the largest below 2^63
    };
    for (std::uint64_t p : pierwsze) {
        EXPECT_TRUE(pierwsza_testowa(p)) << p;
        EXPECT_TRUE(pierwsza(p)) << p;
    }
}

// Composites that pass weak tests: strong pseudoprimes to the first prime
// bases (Jaeschke 1993; OEIS A014233), to 2, 7 and 61 at once, Carmichael
// numbers (OEIS A002997), extra strong Lucas pseudoprimes (OEIS A217719).
TEST(Pierwsza, ZlozoneZLiteratury)
{
    const std::uint64_t zlozone[] = {
        2047, 1373653, 25326001, 3215031751, 2152302898747, 3474749660383, 341550071728321,
        3825123056546413051, 4759123141, 1122004669633,
        561, 1105, 1729, 41041, 825265, 321197185, 5394826801, 232250619601, 9746347772161,
        989, 3239, 5777, 10877, 27971, 29681, 30739, 31631, 39059, 72389, 73919, 75077,
        1194649, 12327121,  // 1093^2 and 3511^2: Wieferich squares pass base 2
    };
    for (std::uint64_t n : zlozone) {
        EXPECT_FALSE(pierwsza_testowa(n)) << n;
        EXPECT_FALSE(pierwsza(n)) << n;
    }
}

// Odd numbers of the whole range, and around the bound between the base sets.
TEST(Pierwsza, LosoweJakTestowa)
{
    std::mt19937_64 los(2026);
    for (int proba = 0; proba < 20000; ++proba) {
        const std::uint64_t n = (los() >> (1 + los() % 40)) | 1;
        ASSERT_EQ(pierwsza(n), pierwsza_testowa(n)) << n;
    }
    for (std::uint64_t n = 4759123141 - 20001; n < 4759123141 + 20000; n += 2)
        ASSERT_EQ(pierwsza(n), pierwsza_testowa(n)) << n;
}

// p (2p - 1) with both prime passes the base-a test whenever a is a square
// modulo 2p - 1, and the strong one often: the numbers that fool a base set
// that is one base short, or a base gone wrong. Those that pass base 2 reach
// the Lucas test above 4759123141.
std::vector<std::uint64_t> p_razy_2p_minus_1(std::int32_t do_p)
{
    const std::vector<std::int32_t> p = pierwsze_do(2 * do_p);
    std::vector<bool> w_sicie(static_cast<std::size_t>(2 * do_p) + 1);
    for (std::int32_t x : p)
        w_sicie[static_cast<std::size_t>(x)] = true;
    std::vector<std::uint64_t> wynik;
    for (std::int32_t x : p)
        if (x > 2 && x <= do_p && w_sicie[static_cast<std::size_t>(2 * x - 1)])
            wynik.push_back(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(2 * x - 1));
    return wynik;
}

TEST(Pierwsza, IloczynyPRazy2PMinus1)
{
    // Those that pass two of 2, 7 and 61, and those above 4759123141 that pass 2.
    int dwie_z_trzech = 0, lucas = 0;
    for (std::uint64_t n : p_razy_2p_minus_1(3000000)) {
        ASSERT_FALSE(pierwsza(n)) << n;
        const bool b2 = silna_proba_testowa(n, 2);
        if (n < 4759123141) {
            const bool b7 = silna_proba_testowa(n, 7), b61 = silna_proba_testowa(n, 61);
            dwie_z_trzech += b2 + b7 + b61 >= 2;
        } else {
            lucas += b2;
        }
    }
    EXPECT_GT(dwie_z_trzech, 10);
    EXPECT_GT(lucas, 100);
}

// Carmichael numbers (6k + 1)(12k + 1)(18k + 1) with all three prime (Chernick).
TEST(Pierwsza, CarmichaelaChernicka)
{
    std::vector<bool> w_sicie(3461330);
    for (std::int32_t x : pierwsze_do(3461329))
        w_sicie[static_cast<std::size_t>(x)] = true;
    int ile = 0;
    for (std::uint64_t k = 1; k <= 192296; ++k) {
        const std::uint64_t a = 6 * k + 1, b = 12 * k + 1, c = 18 * k + 1;
        if (!w_sicie[a] || !w_sicie[b] || !w_sicie[c])
            continue;
        ASSERT_FALSE(pierwsza(a * b * c)) << k;
        ++ile;
    }
    EXPECT_EQ(ile, 1396);  // every k below 2^63's bound for the product
}

TEST(Rho, WlasciwyDzielnik)
{
    const std::uint64_t zlozone[] = {
        1018081,                               // 1009^2
        1009u * 1013u, 2750161u * 2750171u,    // primes just past the trial and the table
        3037000493u * 3037000493u,             // the largest prime square below 2^63
        2097143u * 2097143u * 2097143u,        // the largest prime cube below 2^63
        2147483647u * 4294967291u,
        3825123056546413051u, 4759123141u, 9746347772161u,
    };
    for (std::uint64_t n : zlozone) {
        const std::uint64_t d = dzielnik_rho(n);
        EXPECT_GT(d, 1u) << n;
        EXPECT_LT(d, n) << n;
        EXPECT_EQ(n % d, 0u) << n;
    }
}

}  // namespace
