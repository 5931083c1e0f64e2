/*
 * Runs the dialogue from start to end on string streams and compares everything it writes with a
 * transcript put together from the prompt, reports, menu and farewell. Each case goes through
 * sesja, so input is consumed in order: a line at the prompt, then single keys at the menu, which
 * lead back to the prompt or to the end. The exact comparison makes a missing or doubled blank
 * line fail as well.
 */
#include "dialog.h"
#include "pomoc.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::string_literals;

// A whole session with input from a stream, as in a pipe.
std::string sesja(const std::string& wejscie)
{
    zaladuj_tablice();
    std::istringstream we(wejscie);
    std::ostringstream wy;
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // string does not allow.
    EXPECT_EQ(dialog(we, wy, tryb_konsoli{}), 0);
    return wy.str();
}

const std::string zacheta = "Podaj liczbe: ";
const std::string koniec = "\n\n" + pozegnanie + "\n";

TEST(Dialog, DrogaLiczby360)
{
    // No menu is added after raport_360, unlike after raport(n) in the other tests: the constant
    // has to contain it. The input then runs out at the second prompt, which ends the session.
    EXPECT_EQ(sesja("360\nn\n"), zacheta + raport_360 + "\n\n" + zacheta + koniec);
}

TEST(Dialog, KlawiszeMenuWObuWielkosciachLiter)
{
    for (const char* k : {"k", "K"})
        EXPECT_EQ(sesja(std::string("1\n") + k), zacheta + raport(1) + "\n\n" + menu + koniec);
    for (const char* n : {"n", "N", "c", "C"})
        EXPECT_EQ(sesja(std::string("1\n") + n + "2\nk\n"),
                  zacheta + raport(1) + "\n\n" + menu + "\n\n" + zacheta + raport(2) + "\n\n" +
                      menu + koniec);
}

// Without a screen, C clears nothing. A NUL byte is a key like any other.
TEST(Dialog, InneZnakiPrzedKlawiszemMenuSaPomijane)
{
    // The s suffix keeps the bytes after the NUL, where a plain literal would be cut short.
    // Digits, the escape sequence and the line end are all passed over until c, and -3 is then
    // read at the new prompt.
    EXPECT_EQ(sesja("7\nxyz 12\x1b[A\0\nc-3\nk"s),
              zacheta + raport(7) + "\n\n" + menu + "\n\n" + zacheta + raport(-3) + "\n\n" +
                  menu + koniec);
}

struct zle_wejscie {
    const char* nazwa;
    std::string wejscie;
    std::string komunikat;
};

void PrintTo(const zle_wejscie& p, std::ostream* os) { *os << p.nazwa; }

class ZleWejscie : public testing::TestWithParam<zle_wejscie> {};

// The bad line is reported and dropped whole; the next line is read as usual.
TEST_P(ZleWejscie, KomunikatINowaZacheta)
{
    const zle_wejscie& p = GetParam();
    // In "abc 7" the 7 must not be taken as a number: the next report is for 5, from the following
    // line.
    EXPECT_EQ(sesja(p.wejscie + "\n5\nk\n"),
              zacheta + p.komunikat + "\n" + zacheta + raport(5) + "\n\n" + menu + koniec);
}

const std::string nie_liczba = "To nie jest liczba calkowita.";
const std::string poza_zakresem = "Liczba poza zakresem od -2147483648 do 2147483647.";

// A sign must touch its digits, and only one is allowed. 400 nines are still a number, so they get
// the range message and not the other one.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZleWejscie,
    testing::Values(zle_wejscie{"litery", "abc 7", nie_liczba},
                    zle_wejscie{"sam_minus", "-", nie_liczba},
                    zle_wejscie{"minus_i_spacja", "- 5", nie_liczba},
                    zle_wejscie{"plus_plus", "++5", nie_liczba},
                    zle_wejscie{"za_duza", "2147483648 7", poza_zakresem},
                    zle_wejscie{"za_mala", "-2147483649", poza_zakresem},
                    zle_wejscie{"bardzo_dluga", std::string(400, '9'), poza_zakresem}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Dialog, GraniceZakresuSaPrzyjmowane)
{
    // Leading zeros do not count towards the range: the long third number is simply 12.
    EXPECT_EQ(sesja("+2147483647\nn-2147483648\nn000000000000000000012\nk"),
              zacheta + raport(2147483647) + "\n\n" + menu + "\n\n" + zacheta +
                  raport(-2147483647 - 1) + "\n\n" + menu + "\n\n" + zacheta + raport(12) +
                  "\n\n" + menu + koniec);
}

TEST(Dialog, KoniecWejscia)
{
    EXPECT_EQ(sesja(""), zacheta + koniec);
    // Blank lines bring neither a message nor a new prompt.
    EXPECT_EQ(sesja("  \n\n"), zacheta + koniec);
    // A last line without its line end is still judged, and the prompt comes once more before the
    // end.
    EXPECT_EQ(sesja("abc"), zacheta + nie_liczba + "\n" + zacheta + koniec);
    // At the menu the end of input counts as K.
    EXPECT_EQ(sesja("12"), zacheta + raport(12) + "\n\n" + menu + koniec);
    EXPECT_EQ(sesja("12\nxyz"), zacheta + raport(12) + "\n\n" + menu + koniec);
}

}  // namespace
