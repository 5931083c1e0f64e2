/*
 * Checks how wypisz_liste lays out a list of numbers: a comma after each but the last, a full stop
 * after that one, and line ends with an indent after each full row. The table covers short lists
 * and row edges, and a loop then fills rows with the longest 64-bit number.
 */
#include "lista.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// `w_wierszu` is how many numbers fill a row, `konce_linii` how many newlines follow a full one.
struct przypadek {
    std::vector<calkowita> pozycje;
    int w_wierszu;
    int konce_linii;
    std::string oczekiwane;
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.pozycje.size() << " items"; }

class Lista : public testing::TestWithParam<przypadek> {};

TEST_P(Lista, WypisujeSeparatoryIWiersze)
{
    const przypadek& p = GetParam();
    std::ostringstream wy;
    wypisz_liste(wy, p.pozycje.data(), static_cast<std::int32_t>(p.pozycje.size()), p.w_wierszu,
                 p.konce_linii);
    EXPECT_EQ(wy.str(), p.oczekiwane);
}

// A list that ends exactly at a row's end still gets the newline and indent after its full stop,
// as the case of 8 numbers in rows of 8 shows.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Lista,
    testing::Values(
        przypadek{{}, 8, 1, ""},
        przypadek{{7}, 8, 1, "7. "},
        przypadek{{-5, 0}, 8, 1, "-5, 0. "},
        przypadek{{1, 36, 2, 18, 3, 12, 4, 9, 6}, 8, 1,
                  "1, 36, 2, 18, 3, 12, 4, 9, \n           6. "},
        przypadek{{1, 2, 3, 4, 5, 6, 7, 8}, 8, 1, "1, 2, 3, 4, 5, 6, 7, 8. \n           "},
        przypadek{{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 10, 2,
                  "2, 2, 2, 2, 2, 2, 2, 2, 2, 2. \n\n           "},
        przypadek{{2147483647, -2147483647 - 1}, 10, 2, "2147483647, -2147483648. "},
        przypadek{{9223372036854775807, -9223372036854775807 - 1}, 8, 1,
                  "9223372036854775807, -9223372036854775808. "}));

// The row buffer: 8 numbers of 19 digits and 10 of 20 characters fill their rows whole.
TEST(Lista, NajdluzszeLiczbyWPelnychWierszach)
{
    // 25 is a multiple of neither width, so the full rows are followed by a short one: three rows
    // and 1 number, or two rows and 5.
    for (const auto& [w_wierszu, konce_linii] : {std::pair{8, 1}, std::pair{10, 2}}) {
        const std::vector<calkowita> pozycje(25, -9223372036854775807 - 1);
        std::string oczekiwane;
        for (int i = 1; i <= 25; ++i) {
            oczekiwane += i == 25 ? "-9223372036854775808. " : "-9223372036854775808, ";
            if (i % w_wierszu == 0)
                oczekiwane += std::string(static_cast<std::size_t>(konce_linii), '\n') + wciecie;
        }
        std::ostringstream wy;
        wypisz_liste(wy, pozycje.data(), 25, w_wierszu, konce_linii);
        EXPECT_EQ(wy.str(), oczekiwane) << w_wierszu;
    }
}

}  // namespace
