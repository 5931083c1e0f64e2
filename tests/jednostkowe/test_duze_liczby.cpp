// Reports on numbers beyond 32 bits, against the report the tests build from
// the primes each number is made of.
#include "analiza.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "wspolne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

namespace {

// The whole report for `n`: both sections read the global `liczba`, so it is set first, and the
// menu is added by hand because the sections don't print it. The call also leaves its divisors in
// `dzielniki` and `ilosc`, replacing those of the number before.
std::string raport_programu(std::int64_t n)
{
    zaladuj_tablice();
    std::ostringstream wy;
    liczba = n;
    sekcja_dzielnikow(wy);
    sekcja_czynnikow(wy);
    return wy.str() + "\n\n" + menu;
}

// Doesn't check for overflow: the caller must pass factors whose product stays below 2^63. An
// empty list gives 1.
std::int64_t iloczyn(const std::vector<std::int64_t>& czynniki)
{
    std::int64_t n = 1;
    for (std::int64_t p : czynniki)
        n *= p;
    return n;
}

// A case names the primes and not the number, so the expected report needs no factorisation: {3,
// 11, 17} stands for 561. `ujemna` negates the product and may be left out.
struct budowa {
    const char* nazwa;
    std::vector<std::int64_t> czynniki;  // ascending
    bool ujemna = false;
};

void PrintTo(const budowa& b, std::ostream* os) { *os << b.nazwa; }

class DuzeLiczby : public testing::TestWithParam<budowa> {};

TEST_P(DuzeLiczby, RaportZCzynnikow)
{
    // The sign comes after the product, so -2^63 can't be built this way: 63 twos would overflow
    // before being negated. The lowest number reached here is -(2^63 - 1).
    const std::int64_t n = iloczyn(GetParam().czynniki) * (GetParam().ujemna ? -1 : 1);
    EXPECT_EQ(raport_programu(n), raport_z_czynnikow(n, GetParam().czynniki));
}

// The parentheses matter: they make 62 elements of value 2, while braces would make the two
// elements 62 and 2.
const std::vector<std::int64_t> dwojki_62(62, 2);

// Several cases sit just under a limit: 2097143 cubed stays below 2^63 because 2097152 is 2^21,
// and 3037000493 squared does because the root of 2^63 is just under 3037000500.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, DuzeLiczby,
    testing::Values(
        budowa{"mersenne_61", {2305843009213693951}},
        budowa{"mersenne_31_do_kwadratu", {2147483647, 2147483647}},
        budowa{"najwieksza_pierwsza_64", {9223372036854775783}},
        budowa{"minus_najwieksza_pierwsza_64", {9223372036854775783}, true},
        budowa{"najwieksza", {7, 7, 73, 127, 337, 92737, 649657}},
        budowa{"najmniejsza_i_jeden", {7, 7, 73, 127, 337, 92737, 649657}, true},
        budowa{"dwa_do_62", dwojki_62},
        budowa{"dwa_do_32_plus_1", {641, 6700417}},
        budowa{"dwa_do_32_minus_1", {3, 5, 17, 257, 65537}},
        budowa{"dwa_do_31", std::vector<std::int64_t>(31, 2)},
        // Around the trial division's end (997, then 1009) and the table's (2750159).
        budowa{"kwadrat_1009", {1009, 1009}},
        budowa{"997_i_1009", {997, 1009}},
        budowa{"997_do_kwadratu_i_1009", {997, 997, 1009}},
        budowa{"1009_i_1013", {1009, 1013}},
        budowa{"szescian_1009", {1009, 1009, 1009}},
        budowa{"dwie_tuz_za_tablica", {2750161, 2750171}},
        budowa{"kwadrat_tuz_za_tablica", {2750161, 2750161}},
        budowa{"kwadrat_najwiekszej_pod_pierwiastkiem", {3037000493, 3037000493}},
        budowa{"szescian_najwiekszej_mozliwej", {2097143, 2097143, 2097143}},
        budowa{"szescian_tuz_za_tablica_podzielony", {2, 2750161, 2750161}},
        budowa{"pierwsza_32_razy_pierwsza", {2147483647, 4294967291}},
        // Strong pseudoprimes to the first bases, and to 2, 7 and 61.
        budowa{"silnie_pseudopierwsza_2_3_5_7", {151, 751, 28351}},
        budowa{"silnie_pseudopierwsza_do_23", {149491, 747451, 34233211}},
        budowa{"silnie_pseudopierwsza_do_17", {10670053, 32010157}},
        budowa{"silnie_pseudopierwsza_2_7_61", {48781, 97561}},
        budowa{"silnie_pseudopierwsza_do_13", {1303, 16927, 157543}},
        // Carmichael numbers.
        budowa{"carmichael_561", {3, 11, 17}},
        budowa{"carmichael_9_czynnikow", {7, 11, 13, 17, 19, 31, 37, 41, 641}},
        budowa{"carmichael_chernicka", {1153777, 2307553, 3461329}}),  // k = 192296
    nazwa_przypadku());

// The number below 2^63 with the most divisors: 2^6 3^4 5^2 7^2 11 13 ... 41.
TEST(DuzeLiczby, NajwiecejDzielnikow)
{
    const std::vector<std::int64_t> czynniki = {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 5, 5, 7, 7,
                                                11, 13, 17, 19, 23, 29, 31, 37, 41};
    const std::int64_t n = 9200527969062830400;
    // Ties the literal to its factors before either is used, so a typing slip in one of them stops
    // the test here.
    ASSERT_EQ(iloczyn(czynniki), n);
    zaladuj_tablice();
    std::ostringstream wy;
    liczba = n;
    sekcja_dzielnikow(wy);
    // Each prime gives its exponent plus one choices: 7 * 5 * 3 * 3 for 2, 3, 5 and 7, times 2^9
    // for the nine single primes, makes 161280.
    ASSERT_EQ(ilosc, 161280);
    EXPECT_EQ(std::vector<std::int64_t>(dzielniki, dzielniki + ilosc),
              dzielniki_z_czynnikow(n, czynniki));
    EXPECT_EQ(raport_programu(n), raport_z_czynnikow(n, czynniki));
}

// Products of primes the tests know: small ones from the sieve, large ones
// found by the tests' own primality test, in every mix below 2^63.
TEST(DuzeLiczby, LosoweIloczynyZnanychPierwszych)
{
    const std::vector<std::int32_t> male = pierwsze_do(100000);
    std::mt19937_64 los(2026);
    const auto duza_pierwsza = [&los](int bity) {
        for (;;) {
            // The shift keeps `bity` random bits, the low bit makes the number odd and the top bit
            // fixes its length: for 17 bits, an odd number from 65537 to 131071. A composite is
            // thrown away and a new one drawn.
            const std::uint64_t p = (los() >> (64 - bity)) | 1 | (std::uint64_t{1} << (bity - 1));
            if (pierwsza_testowa(p))
                return static_cast<std::int64_t>(p);
        }
    };
    for (int proba = 0; proba < 1500; ++proba) {
        std::vector<std::int64_t> czynniki;
        std::int64_t n = 1;
        // Up to two large primes of 17 to 40 bits, then up to five small ones. When both draws
        // give none, `n` stays 1 with no factors, which is tested too.
        for (int k = static_cast<int>(los() % 3); k > 0; --k) {
            const std::int64_t p = duza_pierwsza(17 + static_cast<int>(los() % 24));
            // Dividing the limit tests the product without computing it, as n * p could overflow.
            // With n = 4000000000 the quotient is 2305843009, so a `p` of 2305843010 ends the loop
            // and `n` keeps its last value.
            if (p > 9223372036854775807 / n)
                break;
            czynniki.push_back(p);
            n *= p;
        }
        for (int k = static_cast<int>(los() % 6); k > 0; --k) {
            const std::int64_t p = male[los() % male.size()];
            if (p > 9223372036854775807 / n)
                break;
            czynniki.push_back(p);
            n *= p;
        }
        // The primes were drawn in random order, while the factors are listed ascending.
        std::sort(czynniki.begin(), czynniki.end());
        ASSERT_EQ(raport_programu(n), raport_z_czynnikow(n, czynniki)) << n;
        ASSERT_EQ(raport_programu(-n), raport_z_czynnikow(-n, czynniki)) << -n;
    }
}

}  // namespace
