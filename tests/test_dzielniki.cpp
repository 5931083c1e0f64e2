/*
 * Checks which divisors are found, in what order and how many, mostly through znalezione, which
 * sets the global liczba, runs the section and copies the result out of the globals dzielniki and
 * ilosc. Expected values come from fixed lists, from properties of the pairs and from a separate
 * factorisation. The copy matters, as the next call works on the same globals.
 */
#include "analiza.h"
#include "pomoc.h"
#include "wspolne.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

// The divisor section's list for `n`; it comes from the factorisation, so the table is loaded.
std::vector<std::int32_t> znalezione(std::int32_t n)
{
    zaladuj_tablice();
    std::ostringstream wy;
    liczba = n;
    sekcja_dzielnikow(wy);
    return std::vector<std::int32_t>(dzielniki, dzielniki + ilosc);
}

// The unnamed namespace keeps this type apart from the przypadek in test_czynniki.cpp, which has
// other fields.
struct przypadek {
    const char* nazwa;
    std::int32_t n;
    std::vector<std::int32_t> dzielniki;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of its type.
void PrintTo(const przypadek& p, std::ostream* os) { *os << p.nazwa; }

class Dzielniki : public testing::TestWithParam<przypadek> {};

TEST_P(Dzielniki, ParamiWKolejnosciZnalezienia)
{
    EXPECT_EQ(znalezione(GetParam().n), GetParam().dzielniki);
}

// Each divisor is followed by its partner, the smaller ones rising: 12 gives 1, 12, then 2, 6,
// then 3, 4. In 36 the root 6 would be its own partner and stands alone at the end. Zero and
// negative numbers have an empty list.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Dzielniki,
    testing::Values(przypadek{"n12", 12, {1, 12, 2, 6, 3, 4}},
                    przypadek{"n36", 36, {1, 36, 2, 18, 3, 12, 4, 9, 6}},
                    przypadek{"n360", 360, {1, 360, 2, 180, 3, 120, 4, 90, 5, 72, 6, 60,
                                            8, 45, 9, 40, 10, 36, 12, 30, 15, 24, 18, 20}},
                    przypadek{"jedynka", 1, {1}}, przypadek{"najmniejsza_pierwsza", 2, {1, 2}},
                    przypadek{"pierwsza_7919", 7919, {1, 7919}}, przypadek{"zero", 0, {}},
                    przypadek{"minus_jedynka", -1, {}}, przypadek{"minus_12", -12, {}},
                    przypadek{"najmniejsza", -2147483647 - 1, {}},
                    przypadek{"najwieksza", 2147483647, {1, 2147483647}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The largest square below 2^31 has its root listed once.
TEST(Dzielniki, KwadratMaPierwiastekRaz)
{
    const std::vector<std::int32_t> d = znalezione(2147395600);  // 46340^2
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), 46340);
    // Pairs make an even count, so only a root listed once leaves it odd.
    EXPECT_EQ(d.size() % 2, 1u);
}

TEST(Dzielniki, LiczbaZ1600Dzielnikami)
{
    const std::vector<std::int32_t> d = znalezione(2095133040);
    EXPECT_EQ(d.size(), 1600u);
    // The product is taken in 64 bits, so that a wrong pair shows as a mismatch and not as an
    // overflow.
    for (std::size_t i = 0; i + 1 < d.size(); i += 2)
        EXPECT_EQ(std::int64_t{d[i]} * d[i + 1], 2095133040);
}

TEST(Dzielniki, NaglowekIPustaLista)
{
    // Here the text itself is checked, so the section is called directly with a stream that is
    // kept.
    std::ostringstream wy;
    liczba = -7;
    sekcja_dzielnikow(wy);
    EXPECT_EQ(wy.str(), "Liczba: -7       Ilosc dzielnikow: 0\n\nDzielniki: ");
}

// The count agrees with the product of (exponent + 1) over the tests' own factorisation.
TEST(Dzielniki, LiczbaDzielnikowLosowychLiczb)
{
    std::mt19937 los(20261215);
    std::uniform_int_distribution<std::int32_t> rozklad(1, 2147483647);
    for (int proba = 0; proba < 300; ++proba) {
        const std::int32_t n = rozklad(los);
        const std::vector<std::int32_t> czynniki = czynniki_pierwsze(n);
        std::int64_t oczekiwane = 1;
        // Each pass takes one run of equal primes, i to j, which needs equal factors to be
        // adjacent. For 12, with factors 2, 2, 3, the runs are 2 and 1 long, giving 3 * 2 = 6
        // divisors.
        for (std::size_t i = 0; i < czynniki.size();) {
            std::size_t j = i;
            while (j < czynniki.size() && czynniki[j] == czynniki[i])
                ++j;
            oczekiwane *= static_cast<std::int64_t>(j - i) + 1;
            i = j;
        }
        const std::vector<std::int32_t> d = znalezione(n);
        ASSERT_EQ(static_cast<std::int64_t>(d.size()), oczekiwane) << n;
        // The right count could still hide a wrong entry, so each one must divide n.
        for (std::int32_t k : d)
            ASSERT_EQ(n % k, 0) << n << " " << k;
    }
}

}  // namespace
