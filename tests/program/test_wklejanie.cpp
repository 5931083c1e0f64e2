// Bracketed paste: a paste is input typed ahead, not keys. The program asks
// for it only where the line editor is on, and turns it off whenever it gives
// the terminal back.
#include "ekran_tmux.h"
#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <sys/ioctl.h>

namespace {

const char* const vi = "bind -v\n";

// The program with `editrc` as the user's settings.
std::string z_ustawieniami(const katalog_tymczasowy& dom, const std::string& editrc)
{
    zapisz_plik(dom / "editrc", editrc);
    return "EDITRC='" + (dom / "editrc") + "' exec '" PROGRAM "'";
}

// The numbers reported, in turn, and "?" for each word refused.
std::string raporty(const std::string& tekst)
{
    std::istringstream we(tekst);
    std::string wynik;
    for (std::string wiersz; std::getline(we, wiersz);) {
        std::string slowo;
        if (wiersz.rfind("Liczba: ", 0) == 0)
            slowo = wiersz.substr(8, wiersz.find(' ', 8) - 8);
        else if (wiersz.find(nie_liczba) != std::string::npos)
            slowo = "?";
        else
            continue;
        wynik += (wynik.empty() ? "" : " ") + slowo;
    }
    return wynik;
}

struct wklejenie {
    const char* nazwa;
    std::string ustawienia;  // the editrc
    std::string przed;       // typed first; a line end in it: pasted at the menu
    std::string wklejone;
    std::string po;          // typed after the paste
    std::string raporty;     // the numbers reported, "?" for a word refused
};

void PrintTo(const wklejenie& p, std::ostream* os) { *os << p.nazwa; }

class Wklejenie : public testing::TestWithParam<wklejenie> {};

// What is pasted at the prompt goes into the line as it is, a line end ends
// the line; at the menu pasted bytes are read as a pipe's. Then K ends.
TEST_P(Wklejenie, JakWpisaneZWyprzedzeniem)
{
    const wklejenie& w = GetParam();
    const katalog_tymczasowy dom;
    sesja_pty s(z_ustawieniami(dom, w.ustawienia), rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    ASSERT_TRUE(s.czekaj_na_wklejanie(true));
    if (w.przed.find('\r') != std::string::npos) {
        s.pisz(w.przed);
        ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    } else if (!w.przed.empty()) {
        ASSERT_TRUE(s.pisz_i_czekaj_na_odczyt(w.przed));
    }
    s.wklej(w.wklejone);
    s.pisz(w.po);
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    s.pisz("x");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    EXPECT_EQ(raporty(s.tekst()), w.raporty) << s.tekst();
}

INSTANTIATE_TEST_SUITE_P(
    Wklejanie, Wklejenie,
    testing::Values(
        wklejenie{"trzy_linie", "", "", "10\r20\r30\r", "", "10 20 30"},
        // The last line, without its end, waits at the prompt for editing.
        wklejenie{"ostatnia_linia_czeka", "", "", "10\r20", "5\r", "10 205"},
        wklejenie{"lf_i_crlf", "", "", "10\n20\r\n30\r", "", "10 20 30"},
        // Ctrl-A and Backspace pasted are characters of the line, no commands.
        wklejenie{"klawisze_edycji", "", "", "1\x01" "2\r3\x7f" "4\r", "5\r", "? ? 5"},
        // In vi's command mode digits are counts and x deletes; pasted, they
        // go into the line before the cursor.
        wklejenie{"vi_tryb_polecen", vi, "5\x1b", "12\r", "", "125"},
        wklejenie{"vi_esc_wklejony", vi, "", "1\x1bx2\r", "5\r", "? 5"},
        // The markers never reach a line.
        wklejenie{"puste", "", "", "", "7\r", "7"},
        wklejenie{"przy_menu_n", "", "1\r", "n36\r", "", "1 36"},
        wklejenie{"przy_menu_liczby", "", "1\r", "10\r20\r", "", "1 10 20"},
        wklejenie{"przy_menu_inne_bajty", "", "1\r", "x\ry-5\r", "", "1 -5"},
        wklejenie{"przy_menu_plus", "", "1\r", "+7\r", "", "1 7"},
        wklejenie{"przy_menu_bez_konca_linii", "", "1\r", "5", "1\r", "1 51"},
        // The end of the paste is not the end of input: the menu waits on.
        wklejenie{"przy_menu_bez_klawisza", "", "1\r", "xyz", "n2\r", "1 2"},
        // Typed by hand at the menu, a digit is a key, and ignored.
        wklejenie{"cyfry_wpisane_przy_menu", "", "1\r", "", "12n3\r", "1 3"}),
    nazwa_przypadku());

// At the farewell a paste is one key, read through its end marker: nothing
// of it is left for the shell. A K pasted at the menu gets there.
TEST(Wklejanie, PrzyPozegnaniuJedenKlawisz)
{
    sesja_pty s(PROGRAM);
    const int terminal = open(s.nazwa_terminala().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(terminal, 0);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("1\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    s.wklej("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    ASSERT_TRUE(s.czekaj_na_wklejanie(true));
    s.wklej("abc\r12\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    EXPECT_TRUE(s.czekaj_na(pozegnanie + "\n"));
    EXPECT_TRUE(s.czekaj_na_wklejanie(false));
    EXPECT_EQ(s.tekst(), zacheta + "1\n" + raport_1 + zakonczenie);
    termios t{};
    tcgetattr(terminal, &t);
    cfmakeraw(&t);
    tcsetattr(terminal, TCSANOW, &t);
    char reszta[64];
    EXPECT_LE(read(terminal, reszta, sizeof reszta), 0);
    close(terminal);
}

// Asked for at the prompt, the menu and the farewell; off at the end, and
// before a stop, on again after fg.
TEST(Wklejanie, WlaczaneTylkoGdyProgramCzytaKlawisze)
{
    sesja_pty s(PROGRAM, rodzaj_sesji::jak_zadanie);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    ASSERT_TRUE(s.czekaj_na_wklejanie(true));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na("[zatrzymany]\n"));
    EXPECT_FALSE(s.wklejanie());
    s.pisz("fg\r");
    ASSERT_TRUE(s.czekaj_na_wklejanie(true));
    s.pisz("1\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    EXPECT_TRUE(s.wklejanie());
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    ASSERT_TRUE(s.czekaj_na_wklejanie(true));
    s.pisz("x");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    EXPECT_TRUE(s.czekaj_na_wklejanie(false));
}

struct sygnal_w_miejscu {
    const char* nazwa;
    std::string wpisane;  // leads to the place
    std::string miejsce;  // the line that waits there
    int numer;
};

void PrintTo(const sygnal_w_miejscu& p, std::ostream* os) { *os << p.nazwa; }

class SygnalPrzyWklejaniu : public testing::TestWithParam<sygnal_w_miejscu> {};

// A signal that ends the program turns bracketed paste off.
TEST_P(SygnalPrzyWklejaniu, WylaczaWklejanie)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz(GetParam().wpisane);
    ASSERT_TRUE(s.czekaj_na(GetParam().miejsce));
    ASSERT_TRUE(s.czekaj_na_wklejanie(true));
    kill(s.pid(), GetParam().numer);
    EXPECT_EQ(s.czekaj_na_koniec(), 128 + GetParam().numer);
    EXPECT_TRUE(s.czekaj_na_wklejanie(false));
}

INSTANTIATE_TEST_SUITE_P(
    Sygnaly, SygnalPrzyWklejaniu,
    testing::Values(sygnal_w_miejscu{"sigterm_przy_zachecie", "12", zacheta + "12", SIGTERM},
                    sygnal_w_miejscu{"sigint_przy_menu", "1\r", menu, SIGINT},
                    sygnal_w_miejscu{"sighup_przy_pozegnaniu", "1\rk", pozegnanie, SIGHUP}),
    nazwa_przypadku());

struct bez_edytora {
    const char* nazwa;
    std::string polecenie;
};

void PrintTo(const bez_edytora& p, std::ostream* os) { *os << p.nazwa; }

class WklejanieBezEdytora : public testing::TestWithParam<bez_edytora> {};

// Where the line editor is off, the terminal is never asked for it.
TEST_P(WklejanieBezEdytora, NigdyWlaczone)
{
    const katalog_tymczasowy dom;
    zapisz_plik(dom / "editrc", "edit off\n");
    sesja_pty s("EDITRC='" + (dom / "editrc") + "' " + GetParam().polecenie,
                rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("1\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    zakoncz(s);
    EXPECT_TRUE(s.czekaj_na(pozegnanie + "\n"));
    EXPECT_EQ(s.tekst(), bez_cr(s.surowe()));
}

INSTANTIATE_TEST_SUITE_P(
    Wklejanie, WklejanieBezEdytora,
    testing::Values(bez_edytora{"edit_off", "exec '" PROGRAM "'"},
                    bez_edytora{"term_emacs", "EDITRC=/dev/null TERM=emacs exec '" PROGRAM "'"},
                    bez_edytora{"term_dumb", "EDITRC=/dev/null TERM=dumb exec '" PROGRAM "'"}),
    nazwa_przypadku());

// The rows of a report as the screen shows them, without blanks at their ends.
std::string na_ekranie(const std::string& tekst)
{
    std::istringstream we(tekst);
    std::string wynik;
    for (std::string wiersz; std::getline(we, wiersz);) {
        wiersz.erase(wiersz.find_last_not_of(' ') + 1);
        wynik += (wynik.empty() ? "" : "\n") + wiersz;
    }
    return wynik;
}

class WklejanieTmux : public testing::Test {
protected:
    void SetUp() override { pomin_bez_tmux(); }
};

// tmux's paste-buffer -p: three lines pasted at the prompt are three numbers,
// each on the prompt's line as if typed.
TEST_F(WklejanieTmux, TrzyLiniePrzyZachecie)
{
    ekran_tmux e("EDITRC=/dev/null exec '" PROGRAM "'", 100, 50);
    ASSERT_TRUE(e.czekaj_na_ekran(zawiniete(zacheta, 100)));
    ASSERT_TRUE(e.czekaj_na_wklejanie());
    e.wklej("10\n20\n30\n");
    EXPECT_TRUE(e.czekaj_na_ekran(na_ekranie(zacheta + "10\n" + raport_wzorcowy(10) + "\n\n" +
                                             zacheta + "20\n" + raport_wzorcowy(20) + "\n\n" +
                                             zacheta + "30\n" + raport_wzorcowy(30))));
}

// In vi's command mode, at the menu: the pasted line after N is the next number.
TEST_F(WklejanieTmux, PrzyMenuWTrybieVi)
{
    const katalog_tymczasowy dom;
    ekran_tmux e(z_ustawieniami(dom, vi), 100, 50);
    ASSERT_TRUE(e.czekaj_na_ekran(zawiniete(zacheta, 100)));
    e.pisz("1\r");
    ASSERT_TRUE(e.czekaj_na_ekran(na_ekranie(zacheta + "1\n" + raport_wzorcowy(1))));
    ASSERT_TRUE(e.czekaj_na_wklejanie());
    e.wklej("n3\n");
    EXPECT_TRUE(e.czekaj_na_ekran(na_ekranie(zacheta + "1\n" + raport_wzorcowy(1) + "\n\n" +
                                             zacheta + "3\n" + raport_wzorcowy(3))));
}

}  // namespace
