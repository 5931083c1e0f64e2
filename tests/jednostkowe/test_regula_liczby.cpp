/*
 * Checks the rules for reading numbers: how a line is split into words, how one word is judged and
 * which message goes with each verdict. ocen_liczbe returns the verdict and writes the value
 * through its second argument, while slowa and nastepne_slowo do the splitting. Most of the table
 * probes the edges of the signed 64-bit range and words that only begin like a number.
 */
#include "nazwa_przypadku.h"
#include "regula_liczby.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `wartosc` is compared only when the verdict is `liczba`; in the other rows its 0 is a filler.
struct slowo_i_ocena {
    const char* nazwa;
    std::string slowo;
    ocena_liczby ocena;
    calkowita wartosc;  // for a number
};

void PrintTo(const slowo_i_ocena& p, std::ostream* os) { *os << p.nazwa; }

class RegulaLiczby : public testing::TestWithParam<slowo_i_ocena> {};

TEST_P(RegulaLiczby, OcenaJednegoSlowa)
{
    const slowo_i_ocena& p = GetParam();
    // A marker value that no row expects: if it is still there after a rejected word, ocen_liczbe
    // has left its output alone.
    calkowita wynik = 123456;
    EXPECT_EQ(ocen_liczbe(p.slowo, wynik), p.ocena);
    EXPECT_EQ(wynik, p.ocena == ocena_liczby::liczba ? p.wartosc : 123456);
}

constexpr auto tak = ocena_liczby::liczba;
constexpr auto nie = ocena_liczby::nie_liczba;
constexpr auto poza = ocena_liczby::poza_zakresem;

// The lowest value is written as a subtraction because 9223372036854775808 alone fits no signed
// 64-bit type. Leading zeros show that the count of digits doesn't decide the range: 21 digits can
// still mean 12.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, RegulaLiczby,
    testing::Values(
        slowo_i_ocena{"zero", "0", tak, 0}, slowo_i_ocena{"dodatnia", "360", tak, 360},
        slowo_i_ocena{"z_plusem", "+8", tak, 8}, slowo_i_ocena{"ujemna", "-7", tak, -7},
        slowo_i_ocena{"minus_zero", "-0", tak, 0},
        slowo_i_ocena{"zera_wiodace", "000000000000000000012", tak, 12},
        slowo_i_ocena{"najwieksza", "9223372036854775807", tak, 9223372036854775807},
        slowo_i_ocena{"najmniejsza", "-9223372036854775808", tak, -9223372036854775807 - 1},
        slowo_i_ocena{"o_jeden_za_duza", "9223372036854775808", poza, 0},
        slowo_i_ocena{"o_jeden_za_mala", "-9223372036854775809", poza, 0},
        slowo_i_ocena{"ponad_32_bity", "2147483648", tak, 2147483648},
        slowo_i_ocena{"ponizej_32_bitow", "-2147483649", tak, -2147483649},
        slowo_i_ocena{"pelne_19_cyfr", "-1000000000000000000", tak, -1000000000000000000},
        slowo_i_ocena{"dwadziescia_cyfr", "10000000000000000000", poza, 0},
        // Each would wrap around to a small number in 64 bits: 2^63 * 10, 2^64, 2^64 + 1.
        slowo_i_ocena{"razy_dziesiec_od_najmniejszej", "-92233720368547758080", poza, 0},
        slowo_i_ocena{"dwa_do_64", "18446744073709551616", poza, 0},
        slowo_i_ocena{"dwa_do_64_i_jeden", "18446744073709551617", poza, 0},
        slowo_i_ocena{"zera_przed_najmniejsza", "-0009223372036854775808", tak,
                      -9223372036854775807 - 1},
        slowo_i_ocena{"bardzo_dluga", std::string(400, '9'), poza, 0},
        slowo_i_ocena{"pusta", "", nie, 0}, slowo_i_ocena{"sam_minus", "-", nie, 0},
        slowo_i_ocena{"sam_plus", "+", nie, 0}, slowo_i_ocena{"dwa_znaki", "++5", nie, 0},
        slowo_i_ocena{"minus_plus", "-+5", nie, 0},
        slowo_i_ocena{"ulamek", "12.5", nie, 0}, slowo_i_ocena{"wykladnik", "1e3", nie, 0},
        slowo_i_ocena{"szesnastkowa", "0x10", nie, 0},
        slowo_i_ocena{"przecinek", "3,5", nie, 0}, slowo_i_ocena{"litery_po", "12abc", nie, 0},
        slowo_i_ocena{"minus_na_koncu", "7-", nie, 0},
        slowo_i_ocena{"dzielenie", "5/2", nie, 0}, slowo_i_ocena{"litery", "abc", nie, 0},
        // A long number with junk after it is still not a number, not out of range.
        slowo_i_ocena{"dluga_z_litera", std::string(400, '9') + "x", nie, 0},
        slowo_i_ocena{"cyfra_arabska_indyjska", "1\xd9\xa3", nie, 0},
        slowo_i_ocena{"cyfra_pelnej_szerokosci", "\xef\xbc\x91", nie, 0},
        slowo_i_ocena{"nul", std::string("1\0", 2), nie, 0}),
    nazwa_przypadku());

TEST(RegulaLiczby, SlowaSaRozdzielaneBialymiZnakami)
{
    const auto s = slowa(" \t12\v34\f-5\r +6  ");
    // Has to be an ASSERT: with fewer words, the indexing below would run past the end.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], "12");
    EXPECT_EQ(s[1], "34");
    EXPECT_EQ(s[2], "-5");
    EXPECT_EQ(s[3], "+6");
    EXPECT_TRUE(slowa("").empty());
    EXPECT_TRUE(slowa(" \t\r\v\f").empty());
    // A newline and a NUL are no blanks: they belong to a word.
    EXPECT_EQ(slowa("1\n2").size(), 1u);
    // The literal is split because "\02" would be read as one octal escape. The length 3 keeps the
    // NUL from ending the string.
    EXPECT_EQ(slowa(std::string("1\0" "2", 3)).size(), 1u);
}

// The position stops right after the word, not after the blank that follows: "12" takes up indexes
// 1 and 2, so `poz` becomes 3. An empty word means that the line is used up, and asking again
// gives the same answer.
TEST(RegulaLiczby, NastepneSlowoPrzesuwaPozycje)
{
    const std::string linia = " 12\t-5  ";
    std::size_t poz = 0;
    EXPECT_EQ(nastepne_slowo(linia, poz), "12");
    EXPECT_EQ(poz, 3u);
    EXPECT_EQ(nastepne_slowo(linia, poz), "-5");
    EXPECT_EQ(poz, 6u);
    EXPECT_EQ(nastepne_slowo(linia, poz), "");
    EXPECT_EQ(poz, linia.size());
    EXPECT_EQ(nastepne_slowo(linia, poz), "");
}

// STREQ compares the characters, where EXPECT_EQ on C strings would compare addresses. A valid
// number has an empty text and not a null pointer, which STREQ would tell apart.
TEST(RegulaLiczby, Komunikaty)
{
    EXPECT_STREQ(opis_oceny(ocena_liczby::nie_liczba), "To nie jest liczba calkowita.");
    EXPECT_STREQ(opis_oceny(ocena_liczby::poza_zakresem),
                 "Liczba poza zakresem od -9223372036854775808 do 9223372036854775807.");
    EXPECT_STREQ(opis_oceny(ocena_liczby::liczba), "");
}

}  // namespace
