// The input is read a line at a time, the same in a pipe and on a terminal:
// one word per prompt, whole numbers only, a bad word drops its line.
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

namespace {

// After a menu key: its two line ends and the next prompt.
const std::string dalej = "\n\n" + zacheta;

struct przypadek {
    const char* nazwa;
    std::string wejscie;
    std::string wyjscie;
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.nazwa; }

class LiniaWPotoku : public testing::TestWithParam<przypadek> {};

TEST_P(LiniaWPotoku, JakNaTerminalu)
{
    const wynik_procesu w = uruchom(badany_program(), GetParam().wejscie);
    EXPECT_EQ(w.wyjscie, GetParam().wyjscie);
    EXPECT_EQ(w.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, LiniaWPotoku,
    testing::Values(
        przypadek{"dwie_liczby", "12 34\nn\nk\n",
                  zacheta + raport_12 + dalej + raport_34 + zakonczenie},
        przypadek{"znaki_przed_liczbami", "-7 +8\nc\nk\n",
                  zacheta + raport_wzorcowy(-7) + dalej + raport_wzorcowy(8) + zakonczenie},
        przypadek{"liczba_po_klawiszu", "5\nn-5\nk",
                  zacheta + raport_5 + dalej + raport_minus_5 + zakonczenie},
        // Blank lines, whatever their blanks, ask for nothing more.
        przypadek{"puste_linie", "\n \t\r\n12\nn\n\n\v\f\n34\nk\n",
                  zacheta + raport_12 + dalej + raport_34 + zakonczenie},
        przypadek{"pusta_linia_po_klawiszu", "12\nn\n34\nk",
                  zacheta + raport_12 + dalej + raport_34 + zakonczenie},
        // The rest of a rejected word's line goes with it; earlier words stand.
        przypadek{"zle_slowo_w_srodku", "12 x 34\nn\n5\nk",
                  zacheta + raport_12 + dalej + nie_liczba + "\n" + zacheta + raport_5 +
                      zakonczenie},
        przypadek{"koniec_bez_konca_linii", "12 34\nn",
                  zacheta + raport_12 + dalej + raport_34 + zakonczenie},
        przypadek{"koniec_wejscia_przy_slowach", "12 34\nk", zacheta + raport_12 + zakonczenie}),
    nazwa_przypadku());

struct zle_slowo {
    const char* nazwa;
    std::string slowo;
};

void PrintTo(const zle_slowo& p, std::ostream* os) { *os << p.nazwa; }

class ZleSlowo : public testing::TestWithParam<zle_slowo> {};

// Never a report on part of the word; the number after it on its line is dropped too.
TEST_P(ZleSlowo, OdrzuconeWPotoku)
{
    const wynik_procesu w = uruchom(badany_program(), GetParam().slowo + " 7\n5\nk\n");
    EXPECT_EQ(w.wyjscie, zacheta + nie_liczba + "\n" + zacheta + raport_5 + zakonczenie);
    EXPECT_EQ(w.status, 0);
}

TEST_P(ZleSlowo, OdrzuconeNaTerminalu)
{
    sesja_pty s(badany_program());
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz(GetParam().slowo + " 7\r");
    ASSERT_TRUE(s.czekaj_na(nie_liczba + "\n" + zacheta));
    s.pisz("5\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    EXPECT_EQ(s.tekst(), zacheta + GetParam().slowo + " 7\n" + nie_liczba + "\n" + zacheta +
                             "5\n" + raport_5);
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    s.pisz("x");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formy, ZleSlowo,
    testing::Values(zle_slowo{"ulamek", "12.5"}, zle_slowo{"wykladnik", "1e3"},
                    zle_slowo{"szesnastkowa", "0x10"}, zle_slowo{"przecinek", "3,5"},
                    zle_slowo{"litery_po", "12abc"}, zle_slowo{"minus_na_koncu", "7-"},
                    zle_slowo{"dzielenie", "5/2"}, zle_slowo{"sam_znak", "+"},
                    zle_slowo{"cyfry_pelnej_szerokosci", "\xef\xbc\x91\xef\xbc\x92"}),
    nazwa_przypadku());

}  // namespace
