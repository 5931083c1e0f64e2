/*
 * Checks the printed list of prime factors, first alone for chosen numbers and then behind the
 * divisor section for random 32-bit ones. The number goes to the program through the global
 * `liczba`, and the text comes back from a string stream. The table has to be loaded before a
 * section runs, so each path starts with zaladuj_tablice.
 */
#include "analiza.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "wspolne.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

// The factor section alone, as the program prints it for `n`.
std::string sekcja(std::int64_t n)
{
    zaladuj_tablice();
    std::ostringstream wy;
    liczba = n;
    sekcja_czynnikow(wy);
    return wy.str();
}

struct przypadek {
    const char* nazwa;
    std::int64_t n;
    std::string lista;  // the line(s) after the indent
};

// GoogleTest finds this overload by the argument's type and shows the case's name in messages,
// where it would otherwise dump the struct's bytes.
void PrintTo(const przypadek& p, std::ostream* os) { *os << p.nazwa; }

class Czynniki : public testing::TestWithParam<przypadek> {};

TEST_P(Czynniki, Sekcja)
{
    // The whole text is compared, trailing blanks included. For 0, 1 and -1 `lista` is empty, yet
    // the heading and the indent are still expected.
    EXPECT_EQ(sekcja(GetParam().n),
              "\nRozklad na czynniki pierwsze:\n\n           " + GetParam().lista);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Czynniki,
    testing::Values(
        przypadek{"n360", 360, "2, 2, 2, 3, 3, 5. "}, przypadek{"n12", 12, "2, 2, 3. "},
        przypadek{"najmniejsza_pierwsza", 2, "2. "}, przypadek{"minus_2", -2, "2. "},
        przypadek{"n7", 7, "7. "}, przypadek{"jedynka", 1, ""},
        przypadek{"minus_jedynka", -1, ""}, przypadek{"zero", 0, ""},
        przypadek{"minus_12", -12, "2, 2, 3. "},
        przypadek{"pelny_wiersz_1024", 1024, "2, 2, 2, 2, 2, 2, 2, 2, 2, 2. \n\n           "},
        przypadek{"drugi_wiersz_2048", 2048, "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           2. "},
        przypadek{"najwieksza_pierwsza", 2147483647, "2147483647. "},
        przypadek{"minus_najwieksza", -2147483647, "2147483647. "},
        przypadek{"najmniejsza", -2147483647 - 1,
                  "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           "
                  "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           "
                  "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, \n\n           2. "},
        // 2750161 is the first prime past the table; only the rest holds it.
        przypadek{"pierwsza_spoza_tablicy", 2 * 2750161, "2, 2750161. "},
        przypadek{"dwie_duze_pierwsze", 46337 * 46327, "46327, 46337. "},
        przypadek{"ostatnia_z_tablicy", 2750159, "2750159. "}),
    nazwa_przypadku());

// Both sections for random numbers of the whole range against the tests' own report.
TEST(Raport, LosoweLiczbyJakWzorcowy)
{
    zaladuj_tablice();
    // The fixed seed gives the same engine output on each run, so a failing number comes up again.
    std::mt19937 los(4711);
    std::uniform_int_distribution<std::int32_t> rozklad(-2147483647 - 1, 2147483647);
    for (int proba = 0; proba < 3000; ++proba) {
        const std::int32_t n = rozklad(los);
        std::ostringstream wy;
        liczba = n;
        sekcja_dzielnikow(wy);
        sekcja_czynnikow(wy);
        ASSERT_EQ(wy.str() + "\n\n" + menu, raport_wzorcowy(n)) << n;
    }
}

}  // namespace
