/*
 * Checks the list of prime factors in two ways: as text, by cutting it out of the whole report,
 * and as numbers, by reading the globals dz_p and ilosc that raport leaves filled. The fixed cases
 * pin down layout and edge values, while the random ones are compared with a trial division
 * written here. The globals hold the latest report only, so they are read straight after the call.
 */
#include "analiza.h"
#include "pomoc.h"
#include "wspolne.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The factor section alone: what follows "Dzielniki: " and its list.
std::string sekcja(std::int32_t n)
{
    const std::string r = raport(n);
    // The search keeps the leading line end, so the expected text in Sekcja starts with one too.
    return r.substr(r.find("\nRozklad"));
}

struct przypadek {
    std::int32_t n;
    std::string lista;  // the line(s) after the indent
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.n; }

class Czynniki : public testing::TestWithParam<przypadek> {};

TEST_P(Czynniki, Sekcja)
{
    EXPECT_EQ(sekcja(GetParam().n),
              "\nRozklad na czynniki pierwsze:\n\n           " + GetParam().lista);
}

// A line takes ten factors, and the break follows the tenth even when nothing comes after it: 1024
// is ten twos and ends with an empty indented line, 2048 puts its eleventh on the next. The sign
// is dropped, and 0, 1 and -1 list nothing.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Czynniki,
    testing::Values(
        przypadek{360, "2, 2, 2, 3, 3, 5. "}, przypadek{12, "2, 2, 3. "},
        przypadek{2, "2. "}, przypadek{-2, "2. "},
        przypadek{7, "7. "}, przypadek{1, ""}, przypadek{-1, ""}, przypadek{0, ""},
        przypadek{-12, "2, 2, 3. "},
        przypadek{1024, "2, 2, 2, 2, 2, 2, 2, 2, 2, 2. \n\n           "},
        przypadek{2048, "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           2. "},
        przypadek{2147483647, "2147483647. "},
        przypadek{-2147483647, "2147483647. "},
        przypadek{-2147483647 - 1, "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           "
                                   "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           "
                                   "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           2. "},
        przypadek{2 * 2750161, "2, 2750161. "},
        przypadek{46337 * 46327, "46327, 46337. "},
        przypadek{2750159, "2750159. "}),
    [](const auto& info) { return "n" + std::to_string(info.index); });

// Plain trial division, independent of the table.
std::vector<std::int32_t> rozloz(std::int64_t n)
{
    // The 64-bit parameter lets -2147483648 be negated and keeps p * p from overflowing. For 12, p
    // = 2 divides twice and leaves 3; 4 > 3 ends the loop, and the 3 left over is added as the
    // last prime.
    std::vector<std::int32_t> wynik;
    if (n < 0)
        n = -n;
    for (std::int64_t p = 2; p * p <= n; ++p)
        for (; n % p == 0; n /= p)
            wynik.push_back(static_cast<std::int32_t>(p));
    if (n > 1)
        wynik.push_back(static_cast<std::int32_t>(n));
    return wynik;
}

TEST(Czynniki, LosoweLiczbyJakProstyRozklad)
{
    std::mt19937 los(4711);
    std::uniform_int_distribution<std::int32_t> rozklad(-2147483647 - 1, 2147483647);
    for (int proba = 0; proba < 3000; ++proba) {
        const std::int32_t n = rozklad(los);
        if (n == 0)
            continue;
        // The text is dropped: the call is made for what it leaves in dz_p and ilosc.
        raport(n);
        ASSERT_EQ(std::vector<std::int32_t>(dz_p, dz_p + ilosc), rozloz(n)) << n;
    }
}

}  // namespace
