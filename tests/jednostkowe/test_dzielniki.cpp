#include "analiza.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "wspolne.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

// The list the divisor section leaves for `n`; it needs the loaded table.
std::vector<std::int64_t> lista_sekcji(std::int64_t n)
{
    std::ostringstream wy;
    liczba = n;
    sekcja_dzielnikow(wy);
    return std::vector<std::int64_t>(dzielniki, dzielniki + ilosc);
}

// The same after loading the table: the list comes from the factorisation.
std::vector<std::int64_t> znalezione(std::int64_t n)
{
    zaladuj_tablice();
    return lista_sekcji(n);
}

struct przypadek {
    const char* nazwa;
    std::int64_t n;
    std::vector<std::int64_t> dzielniki;
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.nazwa; }

class Dzielniki : public testing::TestWithParam<przypadek> {};

TEST_P(Dzielniki, ParamiWKolejnosciZnalezienia)
{
    EXPECT_EQ(znalezione(GetParam().n), GetParam().dzielniki);
}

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
    nazwa_przypadku());

// The largest square below 2^31 has its root listed once.
TEST(Dzielniki, KwadratMaPierwiastekRaz)
{
    const std::vector<std::int64_t> d = znalezione(2147395600);  // 46340^2
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), 46340);
    EXPECT_EQ(d.size() % 2, 1u);
}

TEST(Dzielniki, LiczbaZ1600Dzielnikami)
{
    const std::vector<std::int64_t> d = znalezione(2095133040);
    EXPECT_EQ(d.size(), 1600u);
    for (std::size_t i = 0; i + 1 < d.size(); i += 2)
        EXPECT_EQ(std::int64_t{d[i]} * d[i + 1], 2095133040);
}

TEST(Dzielniki, NaglowekIPustaLista)
{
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
        const std::vector<std::int64_t> czynniki = czynniki_pierwsze(n);
        std::int64_t oczekiwane = 1;
        for (std::size_t i = 0; i < czynniki.size();) {
            std::size_t j = i;
            while (j < czynniki.size() && czynniki[j] == czynniki[i])
                ++j;
            oczekiwane *= static_cast<std::int64_t>(j - i) + 1;
            i = j;
        }
        const std::vector<std::int64_t> d = znalezione(n);
        ASSERT_EQ(static_cast<std::int64_t>(d.size()), oczekiwane) << n;
        for (std::int64_t k : d)
            ASSERT_EQ(n % k, 0) << n << " " << k;
    }
}

// The list made from the factorisation is the one a search from 1 up to the
// square root finds: ascending pairs, the root once. Every number of a stretch
// where all kinds of small factorisations occur, numbers at the edges of 32
// bits or with many divisors, and random ones across the whole range.
TEST(Dzielniki, JakPoszukiwanieDoPierwiastka)
{
    zaladuj_tablice();
    std::vector<std::int64_t> liczby = {2147483647,    46337 * 46337, 46340 * 46340,
                                        65521 * 32749, 1 << 30,       1162261467,  // 3^19
                                        1745944200,    2095133040,    -2147483647 - 1};
    for (std::int32_t n = -1000; n <= 100000; ++n)
        liczby.push_back(n);
    std::mt19937 los(22);
    std::uniform_int_distribution<std::int32_t> rozklad(-2147483647 - 1, 2147483647);
    for (int proba = 0; proba < 3000; ++proba)
        liczby.push_back(rozklad(los));
    for (std::int32_t n : liczby)
        ASSERT_EQ(lista_sekcji(n), dzielniki_w_parach(n)) << n;
}

}  // namespace
