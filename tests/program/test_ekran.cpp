// The prompt on a real terminal's screen (tmux), as a person sees it: a
// resize draws the line again where it stands, a Ctrl-Z that stops nothing
// draws nothing, a continue draws it once.
#include "ekran_tmux.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

const std::string cyfry = "1234567890123456789012345678901234567890";

// Rows above the program's: its prompt starts well below the window's top,
// so that the rows a narrower window adds above the cursor are still there.
const std::string nad = "nad 1\nnad 2\nnad 3\nnad 4\nnad 5\nnad 6\nnad 7\nnad 8";
const int wiersze_nad = 8;
const std::string polecenie = "printf 'nad 1\\nnad 2\\nnad 3\\nnad 4\\nnad 5\\nnad 6\\nnad "
                              "7\\nnad 8\\n'; EDITRC=/dev/null exec '" PROGRAM "'";

// The screen with the prompt and `linia` on it, `szerokosc` wide.
std::string z_linia(const std::string& linia, int szerokosc)
{
    return nad + "\n" + zawiniete(zacheta + linia, szerokosc);
}

// The tests that need tmux, skipped where it is missing.
class EkranTmux : public testing::Test {
protected:
    void SetUp() override { pomin_bez_tmux(); }
};

// Types `tekst` and waits until the program has taken it all.
void wpisz(ekran_tmux& e, const std::string& tekst, const std::vector<std::string>& klawisze = {})
{
    ASSERT_TRUE(e.po_akcji([&] {
        e.pisz(tekst);
        if (!klawisze.empty())
            e.klawisze(klawisze);
    }));
}

struct zmiana {
    const char* nazwa;
    int szerokosc;                      // at the start
    std::string wpisane;                // typed at the prompt
    std::vector<std::string> klawisze;  // then pressed
    std::vector<int> szerokosci;        // the window's widths in turn
    std::vector<std::string> po;        // keys pressed after the last
    std::string dopisane;               // then typed
    std::string linia;                  // the line as the screen shows it
    int kursor;                         // the cursor's cell in it
    bool utf8 = false;                  // the program runs in a UTF-8 locale
};

void PrintTo(const zmiana& p, std::ostream* os) { *os << p.nazwa; }

class ZmianaRozmiaru : public EkranTmux, public testing::WithParamInterface<zmiana> {};

// After each resize the prompt and line are drawn once, from the row where
// the prompt starts, and nothing above it is touched; keys then edit what
// the screen shows. tmux rewraps the rows as most terminals do.
TEST_P(ZmianaRozmiaru, LiniaRazTamGdzieStoi)
{
    const zmiana& z = GetParam();
    ekran_tmux e(z.utf8 ? "export LC_ALL=C.UTF-8; " + polecenie : polecenie, z.szerokosc, 20);
    ASSERT_TRUE(e.czekaj_na_ekran(z_linia("", z.szerokosc)));
    wpisz(e, z.wpisane, z.klawisze);
    for (int szerokosc : z.szerokosci)
        ASSERT_TRUE(e.po_akcji([&] { e.zmien_szerokosc(szerokosc); })) << szerokosc;
    const int szerokosc = z.szerokosci.back();
    wpisz(e, z.dopisane, z.po);
    EXPECT_TRUE(e.czekaj_na_ekran(z_linia(z.linia, szerokosc)));
    const int komorki = static_cast<int>(zacheta.size()) + z.kursor;
    EXPECT_EQ(e.kursor(), std::make_pair(wiersze_nad + komorki / szerokosc, komorki % szerokosc));
}

const std::vector<std::string> backspace(24, "BSpace");

std::string szerokie(int ile)
{
    std::string tekst;
    for (int i = 0; i < ile; ++i)
        tekst += "\u4e2d";
    return tekst;
}

INSTANTIATE_TEST_SUITE_P(
    Ekran, ZmianaRozmiaru,
    testing::Values(
        zmiana{"z_60_na_30_i_backspace", 60, cyfry.substr(0, 34), {}, {30}, backspace, "",
               cyfry.substr(0, 10), 10},
        zmiana{"z_30_na_60", 30, cyfry.substr(0, 34), {}, {60}, {}, "5",
               cyfry.substr(0, 34) + "5", 35},
        zmiana{"kursor_w_srodku", 60, cyfry, {"Home", "Right", "Right", "Right"}, {20}, {}, "9",
               "1239" + cyfry.substr(3), 4},
        // The prompt and line fill a row to its end: the terminal may keep the
        // cursor past the last column, or at the next row's start.
        zmiana{"linia_do_konca_wiersza", 30, cyfry.substr(0, 16), {}, {60, 15}, {}, "5",
               cyfry.substr(0, 16) + "5", 17},
        zmiana{"kursor_na_poczatku_wiersza", 20, cyfry,
               {"Home", "Right", "Right", "Right", "Right", "Right", "Right"}, {10, 40}, {}, "9",
               "1234569" + cyfry.substr(6), 7},
        zmiana{"wezej_niz_zacheta", 60, "12", {}, {10}, {}, "3", "123", 3},
        zmiana{"kilka_zmian", 60, cyfry, {}, {45, 30, 20, 50}, {"BSpace"}, "",
               cyfry.substr(0, 39), 39},
        // Typed with Ctrl-V, each shown as ^G, two cells: the cursor is on
        // the third row, not the second.
        zmiana{"znaki_sterujace", 60, cyfry.substr(0, 20) + "\x16\x07\x16\x07\x16\x07" "12", {},
               {20}, {}, "3", cyfry.substr(0, 20) + "^G^G^G123", 29},
        // A Tab's blanks reach the next multiple of 8 within its row: 7 of
        // them 60 wide, 3 at 20, where the cursor moves up a row and the
        // line's last row is left empty.
        zmiana{"tabulator", 60, cyfry.substr(0, 19) + "\x16\t12", {}, {20}, {}, "3",
               cyfry.substr(0, 19) + "   123", 25},
        // Two cells each: the line fills the first row 60 wide and wraps;
        // 25 wide, the cell left at each row's end stays empty.
        zmiana{"szerokie_znaki", 60, szerokie(24), {}, {25}, {}, "5", szerokie(24) + "5",
               5 * 2 + 1 + 12 * 2 + 1 + 7 * 2 + 1, true}),
    nazwa_przypadku());

// The program is the terminal's own (`tmux new dzielniki`), an orphaned
// process group that Ctrl-Z does not stop: nothing on screen changes, so
// nothing is drawn, however far the line wraps.
TEST_F(EkranTmux, CtrlZBezZatrzymaniaNicNieRysuje)
{
    ekran_tmux e(polecenie, 40, 20);
    ASSERT_TRUE(e.czekaj_na_ekran(z_linia("", 40)));
    wpisz(e, cyfry);
    for (int raz = 0; raz < 3; ++raz)
        ASSERT_TRUE(e.po_akcji([&] { e.klawisze({"C-z"}); }));
    wpisz(e, "5");
    EXPECT_TRUE(e.czekaj_na_ekran(z_linia(cyfry + "5", 40)));
}

// Stopped and continued (SIGSTOP, which nothing can catch), the program draws
// the prompt and line once, from the first column of the cursor's row, where
// a shell would have left the cursor: the line's first row stays above.
TEST_F(EkranTmux, PoWznowieniuRysujeRazOdKursora)
{
    // Not the window's own process, which tmux itself would continue.
    ekran_tmux e(polecenie.substr(0, polecenie.rfind("exec ")) + "'" PROGRAM "'; exit", 40, 20);
    ASSERT_TRUE(e.czekaj_na_ekran(z_linia("", 40)));
    wpisz(e, cyfry);
    const pid_t program = e.pid();
    ASSERT_TRUE(e.po_akcji([&] {
        kill(program, SIGSTOP);
        EXPECT_TRUE(czekaj_az([&] { return zatrzymany(program); }));
        kill(program, SIGCONT);
    }));
    wpisz(e, "5");
    const std::string pierwszy_wiersz = zacheta + cyfry.substr(0, 40 - zacheta.size());
    EXPECT_TRUE(e.czekaj_na_ekran(nad + "\n" + pierwszy_wiersz + "\n" +
                                  zawiniete(zacheta + cyfry + "5", 40)));
}

// A resize is drawn as it comes, with no key pressed after it. Once the
// Tab's blanks are drawn again the line differs from tmux's own rewrap.
TEST_F(EkranTmux, ZmianaRozmiaruBezKlawisza)
{
    ekran_tmux e(polecenie, 60, 20);
    ASSERT_TRUE(e.czekaj_na_ekran(z_linia("", 60)));
    wpisz(e, cyfry.substr(0, 19) + "\x16\t12");
    e.zmien_szerokosc(20);
    EXPECT_TRUE(e.czekaj_na_ekran(z_linia(cyfry.substr(0, 19) + "   12", 20)));
    EXPECT_EQ(e.kursor(), std::make_pair(wiersze_nad + 1, 18));
}

// At the menu and the farewell a resize changes nothing: nothing is written,
// and the key read that it interrupts goes on to take the next key.
TEST(Ekran, ZmianaRozmiaruPrzyMenuIPozegnaniu)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("1\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    const std::string przed = s.tekst();
    ASSERT_TRUE(s.zrob_i_czekaj_na_odczyt([&] { s.zmien_rozmiar(60, 20); }));
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    EXPECT_EQ(s.tekst(), przed + "\n\n" + zacheta);
    s.pisz("1\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    const std::string przy_pozegnaniu = s.tekst();
    ASSERT_TRUE(s.zrob_i_czekaj_na_odczyt([&] { s.zmien_rozmiar(50, 20); }));
    s.pisz("x");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    EXPECT_TRUE(s.czekaj_na(pozegnanie + "\n"));
    EXPECT_EQ(s.tekst(), przy_pozegnaniu + "\n");
}

}  // namespace
