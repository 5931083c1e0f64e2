#include "analiza.h"
#include "pomoc.h"
#include "wspolne.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

std::vector<std::int32_t> znalezione(std::int32_t n)
{
    std::ostringstream wy;
    liczba = n;
    sekcja_dzielnikow(wy);
    return std::vector<std::int32_t>(dzielniki, dzielniki + ilosc);
}

struct przypadek {
    std::int32_t n;
    std::vector<std::int32_t> dzielniki;
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.n; }

class Dzielniki : public testing::TestWithParam<przypadek> {};

TEST_P(Dzielniki, ParamiWKolejnosciZnalezienia)
{
    EXPECT_EQ(znalezione(GetParam().n), GetParam().dzielniki);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Dzielniki,
    testing::Values(przypadek{12, {1, 12, 2, 6, 3, 4}},
                    przypadek{36, {1, 36, 2, 18, 3, 12, 4, 9, 6}},
                    przypadek{360, {1, 360, 2, 180, 3, 120, 4, 90, 5, 72, 6, 60,
                                    8, 45, 9, 40, 10, 36, 12, 30, 15, 24, 18, 20}},
                    przypadek{1, {1}}, przypadek{2, {1, 2}}, przypadek{7919, {1, 7919}},
                    przypadek{0, {}}, przypadek{-1, {}}, przypadek{-12, {}},
                    przypadek{-2147483647 - 1, {}},
                    przypadek{2147483647, {1, 2147483647}}),
    [](const auto& info) { return "n" + std::to_string(info.index); });

// The largest square below 2^31 has its root listed once.
TEST(Dzielniki, KwadratMaPierwiastekRaz)
{
    const std::vector<std::int32_t> d = znalezione(2147395600);  // 46340^2
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), 46340);
    EXPECT_EQ(d.size() % 2, 1u);
}

TEST(Dzielniki, LiczbaZ1600Dzielnikami)
{
    const std::vector<std::int32_t> d = znalezione(2095133040);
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

// The count agrees with the product of (exponent + 1) over an independent factorisation.
TEST(Dzielniki, LiczbaDzielnikowLosowychLiczb)
{
    std::mt19937 los(20261215);
    std::uniform_int_distribution<std::int32_t> rozklad(1, 2147483647);
    const std::vector<std::int32_t> pierwsze = pierwsze_do(46341);
    for (int proba = 0; proba < 300; ++proba) {
        const std::int32_t n = rozklad(los);
        std::int64_t reszta = n, oczekiwane = 1;
        for (std::int32_t p : pierwsze) {
            int wykladnik = 0;
            for (; reszta % p == 0; reszta /= p)
                ++wykladnik;
            oczekiwane *= wykladnik + 1;
        }
        if (reszta > 1)
            oczekiwane *= 2;
        const std::vector<std::int32_t> d = znalezione(n);
        ASSERT_EQ(static_cast<std::int64_t>(d.size()), oczekiwane) << n;
        for (std::int32_t k : d)
            ASSERT_EQ(n % k, 0) << n << " " << k;
    }
}

}  // namespace
