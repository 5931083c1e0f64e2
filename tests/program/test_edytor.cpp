// The line editor at the prompt, driven through a pseudo-terminal as a person
// types: edits, history, Ctrl-D, characters, the user's settings.
#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

const std::string lewo = "\x1b[D";
const std::string prawo = "\x1b[C";
const std::string gora = "\x1b[A";
const std::string dol = "\x1b[B";
const std::string usun = "\x1b[3~";

struct edycja {
    const char* nazwa;
    std::string klawisze;
    std::int32_t liczba;
};

void PrintTo(const edycja& p, std::ostream* os) { *os << p.nazwa; }

class Edycja : public testing::TestWithParam<edycja> {};

TEST_P(Edycja, DajeZamierzonaLiczbe)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    wpisz_i_sprawdz(s, GetParam().klawisze, GetParam().liczba);
    zakoncz(s);
}

// Home and End in each form a terminal sends them.
edycja poczatek_i_koniec(const char* nazwa, const std::string& home, const std::string& end)
{
    return {nazwa, "12" + home + "3" + end + "4\r", 3124};
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, Edycja,
    testing::Values(
        edycja{"lewo_i_backspace", "3650" + lewo + "\x7f\r", 360},
        edycja{"backspace_ctrl_h", "3650\x08\r", 365},
        edycja{"lewo_i_prawo", "13" + lewo + lewo + prawo + "2\r", 123},
        edycja{"lewo_i_prawo_ss3", "13\x1bOD\x1bOD\x1bOC" "2\r", 123},
        poczatek_i_koniec("home_end_csi", "\x1b[H", "\x1b[F"),
        poczatek_i_koniec("home_end_ss3", "\x1bOH", "\x1bOF"),
        poczatek_i_koniec("home_end_1_4", "\x1b[1~", "\x1b[4~"),
        poczatek_i_koniec("home_end_7_8", "\x1b[7~", "\x1b[8~"),
        poczatek_i_koniec("ctrl_a_ctrl_e", "\x01", "\x05"),
        edycja{"ctrl_a_ctrl_k", "12\x01" "7\x0b\r", 7},
        edycja{"delete", "123\x01" + usun + "\r", 23},
        edycja{"ctrl_d_w_linii", "123\x01\x04\r", 23},
        edycja{"ctrl_d_na_koncu_linii", "12\x04\r", 12},
        edycja{"ctrl_u", "99\x15" "5\r", 5},
        edycja{"ctrl_w", "5 99\x17\r", 5}),
    nazwa_przypadku());

struct strzalki {
    const char* nazwa;
    std::string gora;
    std::string dol;
};

void PrintTo(const strzalki& p, std::ostream* os) { *os << p.nazwa; }

class Historia : public testing::TestWithParam<strzalki> {};

// Up goes back through this run's lines, rejected ones too, each adjacent
// repeat once; Down comes forward again.
TEST_P(Historia, TegoUruchomienia)
{
    const std::string& gora = GetParam().gora;
    const std::string& dol = GetParam().dol;
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12.5\r");
    ASSERT_TRUE(s.czekaj_na(nie_liczba + "\n" + zacheta));
    wpisz_i_sprawdz(s, gora + "\x7f\x7f\r", 12);  // mends the rejected line
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    wpisz_i_sprawdz(s, "34\r", 34);
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    wpisz_i_sprawdz(s, "34\r", 34);
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    wpisz_i_sprawdz(s, gora + gora + gora + dol + "\r", 12);  // 34 once, 12, 12.5, back to 12
    zakoncz(s);
}

// Terminals in keypad mode send the SS3 forms.
INSTANTIATE_TEST_SUITE_P(Strzalki, Historia,
                         testing::Values(strzalki{"csi", gora, dol},
                                         strzalki{"ss3", "\x1bOA", "\x1bOB"}),
                         nazwa_przypadku());

// The history lives as long as the run: nothing is written to the user's folder.
TEST(Edytor, HistoriaBezPliku)
{
    const katalog_tymczasowy dom;
    sesja_pty s("unset EDITRC; HOME='" + dom.sciezka() + "' exec '" PROGRAM "'",
                rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    wpisz_i_sprawdz(s, "12\r", 12);
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    wpisz_i_sprawdz(s, gora + "\r", 12);
    zakoncz(s);
    EXPECT_TRUE(std::filesystem::is_empty(dom.sciezka()));
}

// An empty Enter moves to a new line and reads again, with no new prompt.
TEST(Edytor, PustyEnter)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("\r");
    ASSERT_TRUE(s.czekaj_na(zacheta + "\n"));
    s.pisz("  \r5\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    EXPECT_EQ(s.tekst(), zacheta + "\n  \n5\n" + raport_5);
    zakoncz(s);
}

// A character outside ASCII is no digit, whether the locale decodes it or
// not: 1ą2 is never 12, nor is 1ı2 (U+0131, whose low byte is '1') 112, nor
// 1١2 (an Arabic-Indic digit) 112.
TEST(Edytor, ZnakSpozaAscii)
{
    for (const char* jezyk : {"C", "C.UTF-8"}) {
        for (const char* znak : {"\xc4\x85", "\xc4\xb1", "\xd9\xa1"}) {
            SCOPED_TRACE(std::string(jezyk) + " " + znak);
            sesja_pty s(std::string("LC_ALL=") + jezyk + " exec '" PROGRAM "'",
                        rodzaj_sesji::polecenie_bash);
            ASSERT_TRUE(s.czekaj_na(zacheta));
            s.pisz(std::string("1") + znak + "2\r");
            ASSERT_TRUE(s.czekaj_na(nie_liczba + "\n" + zacheta));
            if (std::string(jezyk) == "C.UTF-8") {
                EXPECT_EQ(s.tekst(), zacheta + "1" + znak + "2\n" + nie_liczba + "\n" + zacheta);
            }
            wpisz_i_sprawdz(s, "5\r", 5);
            zakoncz(s);
        }
    }
}

// An unknown terminal: nothing before the prompt, and editing as on a plain one.
TEST(Edytor, NieznanyTerminal)
{
    sesja_pty s("TERM=nieznany-terminal exec '" PROGRAM "' 2>&1", rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    EXPECT_EQ(s.tekst(), zacheta);
    wpisz_i_sprawdz(s, "13" + lewo + "2\r", 123);
    zakoncz(s);
}

// The user's settings come first, the program's keys after them: the user's
// ^X moves, and an empty-line Ctrl-D ends the input cleanly whatever the user
// bound to it. In emacs mode ^A stays Home; vi's insert mode keeps the user's.
TEST(Edytor, UstawieniaUzytkownika)
{
    struct tryb {
        const char* wiersz;
        std::int32_t po_ctrl_a;
    };
    for (const tryb& t : {tryb{"", 312}, tryb{"bind -v\n", 13}}) {
        const katalog_tymczasowy dom;
        zapisz_plik(dom / ".editrc", std::string(t.wiersz) +
                                         "bind ^A ed-delete-prev-char\n"
                                         "bind ^X ed-move-to-beg\nbind ^D ed-insert\n");
        for (const std::string& zmienne : {"HOME='" + dom.sciezka() + "' ",
                                          "EDITRC='" + (dom / ".editrc") + "' "}) {
            SCOPED_TRACE(t.wiersz + zmienne);
            sesja_pty s("unset EDITRC; " + zmienne + "exec '" PROGRAM "'",
                        rodzaj_sesji::polecenie_bash);
            ASSERT_TRUE(s.czekaj_na(zacheta));
            wpisz_i_sprawdz(s, "12\x18" "3\r", 312);  // the user's ^X
            s.pisz("n");
            ASSERT_TRUE(s.czekaj_na(zacheta));
            wpisz_i_sprawdz(s, "12\x01" "3\r", t.po_ctrl_a);
            s.pisz("n");
            ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
            const std::string przed = s.tekst();
            s.pisz("\x04");
            ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
            EXPECT_EQ(s.tekst(), przed + "\n\n" + pozegnanie);
            s.pisz("x");
            EXPECT_EQ(s.czekaj_na_koniec(), 0);
        }
    }
}

struct sygnal {
    const char* nazwa;
    int numer;
    int status;
};

void PrintTo(const sygnal& p, std::ostream* os) { *os << p.nazwa; }

class SygnalPrzyZachecie : public testing::TestWithParam<sygnal> {};

// A signal at a half-typed line ends the program and leaves the shell's modes.
TEST_P(SygnalPrzyZachecie, PrzywracaTerminal)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12");
    ASSERT_TRUE(s.czekaj_na(zacheta + "12"));
    ASSERT_TRUE(tryb_edytora(s.tryb()));
    kill(s.pid(), GetParam().numer);
    EXPECT_EQ(s.czekaj_na_koniec(), GetParam().status);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, SygnalPrzyZachecie,
                         testing::Values(sygnal{"sigint", SIGINT, 130},
                                         sygnal{"sigterm", SIGTERM, 143},
                                         sygnal{"sighup", SIGHUP, 129}),
                         nazwa_przypadku());

// Ctrl-Z hands the shell its modes; after fg the prompt is back with what was typed.
TEST(Edytor, CtrlZIFgWPolowieLinii)
{
    sesja_pty s(PROGRAM, rodzaj_sesji::jak_zadanie);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12");
    ASSERT_TRUE(s.czekaj_na(zacheta + "12"));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na("[zatrzymany]\n"));
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
    s.pisz("fg\r");
    ASSERT_TRUE(s.czekaj_na("fg\n\r" + zacheta + "12"));
    EXPECT_TRUE(tryb_edytora(s.tryb()));
    wpisz_i_sprawdz(s, "3\r", 123);
    zakoncz(s);
}

// Alone in its session the program is not stopped by Ctrl-Z: the line stays,
// and nothing is written, since nothing on screen changed.
TEST(Edytor, CtrlZBezPowloki)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12");
    ASSERT_TRUE(s.czekaj_na(zacheta + "12"));
    ASSERT_TRUE(s.pisz_i_czekaj_na_odczyt("\x1a"));
    s.pisz("3\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    EXPECT_EQ(s.tekst(), zacheta + "123\n" + raport_wzorcowy(123));
    zakoncz(s);
}

// Starts the program from an interactive bash and stops it with Ctrl-Z at a
// half-typed prompt.
void zatrzymaj_przy_zachecie(sesja_pty& s)
{
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
    s.pisz("'" PROGRAM "'\r");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12");
    ASSERT_TRUE(s.czekaj_na(zacheta + "12"));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
}

// Continued in the background, the program neither sets the terminal nor
// draws its line: it stops at its next read (SIGTTIN, not SIGTTOU). fg
// brings the half-typed line back.
TEST(Edytor, BgIFgWPolowieLinii)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    zatrzymaj_przy_zachecie(s);
    s.pisz("bg > /dev/null; wait %1; echo \"[status $?]\"\r");
    const std::string status = "[status " + std::to_string(128 + SIGTTIN) + "]\n";
    ASSERT_TRUE(s.czekaj_na(status + zacheta_powloki));
    const std::string po_bg = s.tekst();
    EXPECT_EQ(po_bg.find(zacheta, po_bg.rfind("bg > /dev/null")), std::string::npos) << po_bg;
    s.pisz("fg > /dev/null\r");
    ASSERT_TRUE(s.czekaj_na("\r" + zacheta + "12"));
    wpisz_i_sprawdz(s, "3\r", 123);
    zakoncz_w_powloce(s);
}

// kill %1 of a job stopped at the prompt: it dies of the signal, never
// touching the terminal from the background, and the shell's terminal is sound.
TEST(Edytor, KillZatrzymanegoZadania)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    zatrzymaj_przy_zachecie(s);
    s.pisz("kill %1; kill -CONT %1; wait %1; echo \"[status $?]\"; jobs %1 2> /dev/null; "
           "echo \"[jobs $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("[jobs 1]\n" + zacheta_powloki));
    EXPECT_NE(s.tekst().find("[status 143]\n"), std::string::npos);
    terminal_zdrowy(s);
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

}  // namespace
