// What a key does at the prompt whatever the user's editrc holds: characters
// that stay in the line, vi mode, editing off, and settings that edit the
// line but cannot make a number of it.
#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The program with `editrc` as the user's settings, in a UTF-8 locale.
std::string z_ustawieniami(const katalog_tymczasowy& dom, const std::string& editrc,
                           const std::string& zmienne = "")
{
    zapisz_plik(dom / "editrc", editrc);
    return "EDITRC='" + (dom / "editrc") + "' LC_ALL=C.UTF-8 " + zmienne + "exec '" PROGRAM "'";
}

const char* const emacs = "";
const char* const vi = "bind -v\n";

struct znak_linii {
    const char* nazwa;
    std::string bajty;
};

void PrintTo(const znak_linii& p, std::ostream* os) { *os << p.nazwa; }

class ZnakWLinii : public testing::TestWithParam<znak_linii> {};

// Typed or pasted, a control character is part of the line, neither dropped
// nor taken for a command; no number holds it.
TEST_P(ZnakWLinii, OdrzuconyNigdyPominiety)
{
    const katalog_tymczasowy dom;
    for (const char* tryb : {emacs, vi}) {
        SCOPED_TRACE(tryb);
        sesja_pty s(z_ustawieniami(dom, tryb), rodzaj_sesji::polecenie_bash);
        ASSERT_TRUE(s.czekaj_na(zacheta));
        s.pisz("12" + GetParam().bajty + "3\r");
        ASSERT_TRUE(s.czekaj_na(nie_liczba + "\n" + zacheta));
        wpisz_i_sprawdz(s, "5\r", 5);
        zakoncz(s);
    }
}

// libedit takes U+0088 for M-^H (delete a word) and U+008C for M-^L (clear the screen).
INSTANTIATE_TEST_SUITE_P(
    Znaki, ZnakWLinii,
    testing::Values(znak_linii{"ctrl_g", "\x07"}, znak_linii{"ctrl_o", "\x0f"},
                    znak_linii{"ctrl_nawias", "\x1d"}, znak_linii{"ctrl_daszek", "\x1e"},
                    znak_linii{"ctrl_podkreslnik", "\x1f"}, znak_linii{"u0080", "\xc2\x80"},
                    znak_linii{"u0088", "\xc2\x88"}, znak_linii{"u008c", "\xc2\x8c"},
                    znak_linii{"u009f", "\xc2\x9f"}),
    nazwa_przypadku());

// 15<Tab>21, typed or a spreadsheet's row pasted, is two numbers, as in a
// pipe: 15, and after N 21 at once. The user's own Tab gives way.
TEST(Edytor, TabRozdzielaLiczby)
{
    const katalog_tymczasowy dom;
    for (const char* ustawienia : {emacs, vi, "bind ^I ed-delete-prev-word\n"}) {
        SCOPED_TRACE(ustawienia);
        sesja_pty s(z_ustawieniami(dom, ustawienia), rodzaj_sesji::polecenie_bash);
        ASSERT_TRUE(s.czekaj_na(zacheta));
        wpisz_i_sprawdz(s, "15\t21\r", 15);
        s.pisz("n");
        ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta + raport_wzorcowy(21)));
        ASSERT_TRUE(s.czekaj_na_klawisz(menu));
        zakoncz(s);
    }
}

struct edycja {
    const char* nazwa;
    std::string ustawienia;
    std::string klawisze;
    std::int32_t liczba;
};

void PrintTo(const edycja& p, std::ostream* os) { *os << p.nazwa; }

class EdycjaZUstawieniami : public testing::TestWithParam<edycja> {};

TEST_P(EdycjaZUstawieniami, DajeLiczbeZLinii)
{
    const katalog_tymczasowy dom;
    sesja_pty s(z_ustawieniami(dom, GetParam().ustawienia), rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    wpisz_i_sprawdz(s, GetParam().klawisze, GetParam().liczba);
    zakoncz(s);
}

// vi mode: Esc leaves insert mode; the arrows, Home, End and Delete work from
// either mode (from insert mode they leave it, as vi's own arrows do).
INSTANTIATE_TEST_SUITE_P(
        Vi, EdycjaZUstawieniami,
        testing::Values(edycja{"esc_h_x", vi, "456\x1bhx\r", 46},
                        edycja{"home_i_delete", vi, "1234\x1b[1~\x1b[3~\x1b[3~\r", 34},
                        edycja{"home_i_end", vi, "123\x1b[7~\x1b[8~x\r", 12},
                        edycja{"lewo_ss3", vi, "13\x1bODa2\r", 123},
                        edycja{"powtorzenie", vi, "123\x1b" "02x\r", 3},
                        edycja{"ctrl_d_w_linii", vi, "123\x1b" "0i\x04\r", 23}),
        nazwa_przypadku());

// Whatever a key does, the number is the line's: a macro's digits, and a
// digit key that moves the cursor instead.
INSTANTIATE_TEST_SUITE_P(
        Ustawienia, EdycjaZUstawieniami,
        testing::Values(edycja{"makro_na_cyfrze", "bind -s 7 12\n", "37\r", 312},
                        edycja{"cyfra_jako_polecenie", "bind 5 ed-move-to-beg\n", "125" "3\r",
                               312}),
        nazwa_przypadku());

struct bez_edycji {
    const char* nazwa;
    std::string ustawienia;
    std::string zmienne;
};

void PrintTo(const bez_edycji& p, std::ostream* os) { *os << p.nazwa; }

class BezEdycji : public testing::TestWithParam<bez_edycji> {};

// Editing off: the terminal's own line mode echoes and erases; Ctrl-D on an
// empty line is still the end of input.
TEST_P(BezEdycji, TerminalEdytujeLinie)
{
    const katalog_tymczasowy dom;
    sesja_pty s(z_ustawieniami(dom, GetParam().ustawienia, GetParam().zmienne),
                rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_zwykly));
    s.pisz("123");
    ASSERT_TRUE(s.czekaj_na(zacheta + "123"));
    wpisz_i_sprawdz(s, "\x7f" "4\r", 124);
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_zwykly));
    s.pisz("\x04");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    s.pisz("x");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sposoby, BezEdycji,
                         testing::Values(bez_edycji{"edit_off", "edit off\n", ""},
                                         bez_edycji{"term_emacs", "", "TERM=emacs "}),
                         nazwa_przypadku());

// With editing off the terminal drops a half-typed line at Ctrl-Z, as for any
// program that reads in its line mode; after fg the prompt is written again,
// so that the user sees where to type.
TEST(Edytor, CtrlZIFgBezEdycji)
{
    const katalog_tymczasowy k;
    const std::string skrypt = k / "bez_edycji";
    zapisz_plik(skrypt, "#!/bin/sh\nTERM=emacs exec '" PROGRAM "'\n");
    ASSERT_EQ(chmod(skrypt.c_str(), 0755), 0);
    sesja_pty s(skrypt, rodzaj_sesji::jak_zadanie);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_zwykly));
    s.pisz("12");
    ASSERT_TRUE(s.czekaj_na(zacheta + "12"));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na("[zatrzymany]\n"));
    s.pisz("fg\r");
    ASSERT_TRUE(s.czekaj_na("fg\n\r" + zacheta));
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_zwykly));
    wpisz_i_sprawdz(s, "3\r", 3);
    zakoncz(s);
}

}  // namespace
