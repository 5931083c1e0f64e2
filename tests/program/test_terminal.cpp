#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Types a number and waits for the menu line that ends its report.
void wpisz_liczbe(sesja_pty& s, const std::string& n)
{
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz(n + "\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
}

TEST(Terminal, DrogaLiczby360BajtPoBajcie)
{
    sesja_pty s(PROGRAM);
    wpisz_liczbe(s, "360");
    EXPECT_TRUE(tryb_klawisza(s.tryb()));
    EXPECT_TRUE(s.tryb().c_lflag & ISIG);
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    EXPECT_EQ(s.tekst(), zacheta + "360\n" + raport_360 + "\n\n" + zacheta);
    EXPECT_TRUE(tryb_edytora(s.tryb()));
    wpisz_liczbe(s, "1");
    zakoncz(s);
    EXPECT_TRUE(s.czekaj_na(menu + "\n\n" + pozegnanie + "\n"));
}

struct klawisz {
    const char* kod;
    std::string po_menu;  // what follows the menu line
};

void PrintTo(const klawisz& p, std::ostream* os) { *os << p.kod; }

class KlawiszMenu : public testing::TestWithParam<klawisz> {};

TEST_P(KlawiszMenu, BezEnteraIBezEcha)
{
    sesja_pty s(PROGRAM);
    wpisz_liczbe(s, "1");
    s.pisz(GetParam().kod);
    ASSERT_TRUE(s.czekaj_na(GetParam().po_menu));
    EXPECT_EQ(s.tekst(), zacheta + "1\n" + raport_1 + GetParam().po_menu);
    if (GetParam().po_menu.back() != ' ') {  // at the farewell
        s.pisz("x");
        EXPECT_EQ(s.czekaj_na_koniec(), 0);
        return;
    }
    wpisz_liczbe(s, "1");
    zakoncz(s);
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, KlawiszMenu,
    testing::Values(klawisz{"n", "\n\n" + zacheta}, klawisz{"N", "\n\n" + zacheta},
                    klawisz{"c", "\n\n" + czyszczenie + zacheta},
                    klawisz{"C", "\n\n" + czyszczenie + zacheta},
                    klawisz{"k", "\n\n" + pozegnanie}, klawisz{"K", "\n\n" + pozegnanie}),
    [](const auto& info) { return std::string(info.param.kod) + (info.index % 2 ? "_duze" : ""); });

struct inny_klawisz {
    const char* nazwa;
    std::string bajty;
    bool pauza = false;  // N comes once the program waits for the next key
};

void PrintTo(const inny_klawisz& p, std::ostream* os) { *os << p.nazwa; }

class InnyKlawisz : public testing::TestWithParam<inny_klawisz> {};

// Any other key at the menu is taken whole and changes nothing: N typed right
// after it works. Most keys here end in n, c or k, so a key taken only in part shows.
TEST_P(InnyKlawisz, PomijanyCaly)
{
    sesja_pty s(PROGRAM);
    wpisz_liczbe(s, "1");
    const std::string przed = s.tekst();
    if (GetParam().pauza) {
        ASSERT_TRUE(s.pisz_i_czekaj_na_odczyt(GetParam().bajty));
        EXPECT_EQ(s.tekst(), przed);
        s.pisz("n");
    } else {
        s.pisz(GetParam().bajty + "n");
    }
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    EXPECT_EQ(s.tekst(), przed + "\n\n" + zacheta);
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, InnyKlawisz,
    testing::Values(
        inny_klawisz{"litera", "x"}, inny_klawisz{"strzalka_w_prawo", "\x1b[C"},
        inny_klawisz{"strzalka_ss3", "\x1bOC"}, inny_klawisz{"f3_konsoli_linuksa", "\x1b[[C"},
        inny_klawisz{"ctrl_strzalka", "\x1b[1;5C"}, inny_klawisz{"f5", "\x1b[15~"},
        inny_klawisz{"alt_n", "\x1bn"}, inny_klawisz{"alt_k", "\x1bk"},
        inny_klawisz{"csi_z_pytajnikiem", "\x1b[?1;2c"},
        inny_klawisz{"csi_ze_spacja", "\x1b[1 q"}, inny_klawisz{"csi_ze_spacja_i_k", "\x1b[1 k"},
        inny_klawisz{"litera_utf8", "\xc5\x82"}, inny_klawisz{"znak_utf8_3_bajty", "\xe2\x82\xac"},
        inny_klawisz{"zablakany_bajt_utf8", "\x80"}, inny_klawisz{"enter", "\r"},
        inny_klawisz{"backspace", "\x7f"},
        inny_klawisz{"ctrl_spacja", std::string(1, '\0')},  // a key, not the end of input
        inny_klawisz{"sam_esc", "\x1b", true}),
    nazwa_przypadku());

// The rest of the typed line waits for the next prompt; the key comes from the keyboard.
TEST(Terminal, DwieLiczbyWJednejLinii)
{
    sesja_pty s(PROGRAM);
    wpisz_liczbe(s, "12 34");
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na(raport_34));
    EXPECT_EQ(s.tekst(), zacheta + "12 34\n" + raport_12 + "\n\n" + zacheta + raport_34);
    zakoncz(s);
}

class KlawiszPozegnania : public testing::TestWithParam<inny_klawisz> {};

// Any key ends the farewell, and a key of several bytes leaves none for the shell.
TEST_P(KlawiszPozegnania, ZabieraWszystkieBajty)
{
    sesja_pty s(PROGRAM);
    const int terminal = open(s.nazwa_terminala().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(terminal, 0);
    wpisz_liczbe(s, "1");
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    s.pisz(GetParam().bajty);
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    EXPECT_TRUE(s.czekaj_na(pozegnanie + "\n"));
    termios t{};
    tcgetattr(terminal, &t);
    EXPECT_TRUE(tryb_zwykly(t));
    cfmakeraw(&t);
    tcsetattr(terminal, TCSANOW, &t);
    char reszta[16];
    EXPECT_LE(read(terminal, reszta, sizeof reszta), 0);
    close(terminal);
}

INSTANTIATE_TEST_SUITE_P(Klawisze, KlawiszPozegnania,
                         testing::Values(inny_klawisz{"strzalka", "\x1b[A"},
                                         inny_klawisz{"litera_utf8", "\xc5\x82"},
                                         inny_klawisz{"sam_esc", "\x1b"},
                                         inny_klawisz{"enter", "\r"}),
                         nazwa_przypadku());

TEST(Terminal, KoniecWejsciaPrzyZachecie)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("\x04");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    EXPECT_EQ(s.tekst(), zacheta + "\n\n" + pozegnanie);
    EXPECT_TRUE(tryb_klawisza(s.tryb()));
    s.pisz("q");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

struct sygnal {
    const char* nazwa;
    const char* klawisz;  // typed at the menu, or
    int numer;            // sent to the process
    int status;
};

void PrintTo(const sygnal& p, std::ostream* os) { *os << p.nazwa; }

class Sygnal : public testing::TestWithParam<sygnal> {};

// The program dies of the signal and leaves echo and line editing on.
TEST_P(Sygnal, PrzywracaTerminal)
{
    sesja_pty s(PROGRAM);
    wpisz_liczbe(s, "1");
    ASSERT_TRUE(tryb_klawisza(s.tryb()));
    if (GetParam().klawisz)
        s.pisz(GetParam().klawisz);
    else
        kill(s.pid(), GetParam().numer);
    EXPECT_EQ(s.czekaj_na_koniec(), GetParam().status);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, Sygnal,
                         testing::Values(sygnal{"ctrl_c", "\x03", 0, 130},
                                         sygnal{"ctrl_backslash", "\x1c", 0, 131},
                                         sygnal{"sigterm", nullptr, SIGTERM, 143},
                                         sygnal{"sighup", nullptr, SIGHUP, 129},
                                         sygnal{"sigpipe", nullptr, SIGPIPE, 141}),
                         nazwa_przypadku());

TEST(Terminal, CtrlCPrzyZachecie)
{
    sesja_pty s(PROGRAM);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12\x03");
    EXPECT_EQ(s.czekaj_na_koniec(), 130);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

// Ctrl-Z hands the shell a normal terminal; after fg the menu line is written
// again and waits, unechoed. The same again: the handler is back in place
// after the first. Each stop notice is waited for after the menu line, never
// the one already on screen.
TEST(Terminal, CtrlZIFg)
{
    sesja_pty s(PROGRAM, rodzaj_sesji::jak_zadanie);
    wpisz_liczbe(s, "1");
    for (int raz = 1; raz <= 2; ++raz) {
        SCOPED_TRACE(raz);
        s.pisz("\x1a");
        ASSERT_TRUE(s.czekaj_na(menu + "[zatrzymany]\n"));
        EXPECT_TRUE(tryb_zwykly(s.tryb()));
        s.pisz("fg\r");
        ASSERT_TRUE(s.czekaj_na_klawisz("[zatrzymany]\nfg\n\r" + menu));
    }
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    s.pisz("2\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    zakoncz(s);
}

// Stops the program as SIGSTOP does, puts the shell's modes back as a shell
// would, and continues it.
void zatrzymaj_i_wznow(sesja_pty& s)
{
    kill(s.pid(), SIGSTOP);
    int w = 0;
    ASSERT_EQ(waitpid(s.pid(), &w, WUNTRACED), s.pid());
    ASSERT_TRUE(WIFSTOPPED(w));
    termios t = s.tryb();
    t.c_lflag |= ICANON | ECHO;
    s.ustaw_tryb(t);
    kill(s.pid(), SIGCONT);
}

// SIGSTOP cannot be caught, so key mode must come back on SIGCONT, and the
// line that awaits the key is written again over whatever the shell wrote.
TEST(Terminal, SigstopISigcont)
{
    sesja_pty s(PROGRAM);
    wpisz_liczbe(s, "1");
    const std::string przed = s.tekst();
    zatrzymaj_i_wznow(s);
    ASSERT_TRUE(s.czekaj_na_klawisz("\r" + menu));
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    EXPECT_EQ(s.tekst(), przed + "\r" + menu + "\n\n" + zacheta);
    wpisz_liczbe(s, "2");
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    zatrzymaj_i_wznow(s);
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie + "\r" + pozegnanie));
    s.pisz("x");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

// Alone in its session (`exec dzielniki`, `tmux new dzielniki`) the program's
// process group is orphaned and Ctrl-Z stops nothing: the menu goes on
// taking single keys.
TEST(Terminal, CtrlZBezPowloki)
{
    sesja_pty s(PROGRAM);
    wpisz_liczbe(s, "1");
    const std::string przed = s.tekst();
    ASSERT_TRUE(s.pisz_i_czekaj_na_odczyt("\x1a"));
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    EXPECT_EQ(s.tekst(), przed + "\n\n" + zacheta);
    EXPECT_TRUE(tryb_edytora(s.tryb()));
    wpisz_liczbe(s, "2");
    zakoncz(s);
}

// Starts the program from an interactive bash, answers 1, and stops it with
// Ctrl-Z at the menu.
void zatrzymaj_w_bashu(sesja_pty& s)
{
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
    s.pisz("'" PROGRAM "'\r");
    wpisz_liczbe(s, "1");
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
}

struct zabicie {
    const char* nazwa;
    const char* polecenie;
    int status;
};

void PrintTo(const zabicie& p, std::ostream* os) { *os << p.nazwa; }

class ZabicieZatrzymanego : public testing::TestWithParam<zabicie> {};

// The signal waits until the stopped job is continued: zsh's `kill` sends
// SIGCONT after it, an exiting bash SIGHUP and SIGCONT. The program, now in
// the background, must leave the terminal alone and die of the signal.
TEST_P(ZabicieZatrzymanego, ZadanieZnika)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    zatrzymaj_w_bashu(s);
    s.pisz(std::string(GetParam().polecenie) +
           "; wait %1; echo \"[status $?]\"; jobs %1 2> /dev/null; echo \"[jobs $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("[jobs 1]\n" + zacheta_powloki));
    EXPECT_NE(s.tekst().find("[status " + std::to_string(GetParam().status) + "]\n"),
              std::string::npos);
    terminal_zdrowy(s);
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, ZabicieZatrzymanego,
                         testing::Values(zabicie{"term", "kill %1; kill -CONT %1", 143},
                                         zabicie{"hup", "kill -HUP %1; kill -CONT %1", 129},
                                         zabicie{"int", "kill -INT %1; bg %1", 130}),
                         nazwa_przypadku());

// `bg` continues the job in the background: it must not touch the terminal
// nor write on the shell's screen; it stops at its next read (SIGTTIN, where
// a change of the terminal's modes would stop it with SIGTTOU). bash's `wait`
// returns once the job stops again. `fg` brings key mode and the menu line back.
TEST(Terminal, BgIFgWBashu)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    zatrzymaj_w_bashu(s);
    const std::size_t przed_bg = s.tekst().size();
    s.pisz("bg; wait %1; echo \"[status $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("[status " + std::to_string(128 + SIGTTIN) + "]\n" + zacheta_powloki));
    terminal_zdrowy(s);
    s.pisz("fg\r");
    ASSERT_TRUE(s.czekaj_na_klawisz("\r" + menu));
    EXPECT_EQ(s.tekst().find(menu, przed_bg), s.tekst().size() - menu.size());
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    wpisz_liczbe(s, "2");
    zakoncz_w_powloce(s);
}

struct koniec_wejscia {
    const char* nazwa;
    const char* stty;     // the terminal's end-of-input key
    const char* klawisz;  // typed at the menu, then at the farewell
    bool jak_k;
};

void PrintTo(const koniec_wejscia& p, std::ostream* os) { *os << p.nazwa; }

class KoniecWejsciaPrzyMenu : public testing::TestWithParam<koniec_wejscia> {};

// The terminal's end-of-input key is K at the menu, as the end of a piped
// input is; at the farewell it is any key. Without one (`stty eof undef`)
// Ctrl-D is just another key.
TEST_P(KoniecWejsciaPrzyMenu, JakK)
{
    sesja_pty s("stty eof " + std::string(GetParam().stty) + "; exec '" PROGRAM "'",
                rodzaj_sesji::polecenie_bash);
    wpisz_liczbe(s, "1");
    s.pisz(GetParam().klawisz);
    if (!GetParam().jak_k) {
        s.pisz("n");
        ASSERT_TRUE(s.czekaj_na(menu + "\n\n" + zacheta));
        wpisz_liczbe(s, "2");
        s.pisz("k");
    }
    ASSERT_TRUE(s.czekaj_na_klawisz(menu + "\n\n" + pozegnanie));
    s.pisz(GetParam().klawisz);
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, KoniecWejsciaPrzyMenu,
    testing::Values(koniec_wejscia{"ctrl_d", "^D", "\x04", true},
                    koniec_wejscia{"ctrl_b_gdy_eof_to_ctrl_b", "^B", "\x02", true},
                    koniec_wejscia{"ctrl_d_gdy_eof_to_ctrl_b", "^B", "\x04", false},
                    koniec_wejscia{"ctrl_d_bez_eof", "undef", "\x04", false}),
    nazwa_przypadku());

// A SIGCONT that comes just as the terminal goes back to line mode must not
// bring key mode back for the prompt.
TEST(Terminal, SigcontWTrakciePrzelaczaniaTrybu)
{
    sesja_pty s("LD_PRELOAD='" PODSTAWKA_TCSETATTR "' exec '" PROGRAM "'",
                rodzaj_sesji::polecenie_bash);
    wpisz_liczbe(s, "1");
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    EXPECT_TRUE(tryb_edytora(s.tryb()));
    wpisz_liczbe(s, "2");
    zakoncz(s);
}

// As under nohup: a signal ignored at start stays ignored, in key mode too.
// The signal is pending before N is typed, so it comes first.
TEST(Terminal, ZignorowanySygnalZostajeZignorowany)
{
    sesja_pty s("trap '' HUP; exec '" PROGRAM "'", rodzaj_sesji::polecenie_bash);
    wpisz_liczbe(s, "1");
    kill(s.pid(), SIGHUP);
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    wpisz_liczbe(s, "2");
    zakoncz(s);
}

struct czytelnik {
    const char* nazwa;
    const char* wpisane;  // what the user types at the prompt
};

void PrintTo(const czytelnik& p, std::ostream* os) { *os << p.nazwa; }

class CzytelnikKonczyWczesnie : public testing::TestWithParam<czytelnik> {};

// Output piped into a reader that quits after the prompt: the program dies
// of SIGPIPE at its next write, which is before it waits for a key.
TEST_P(CzytelnikKonczyWczesnie, TerminalZostajeWTrybieZwyklym)
{
    sesja_pty s("set -o pipefail; '" PROGRAM "' | { head -c 14; exec <&-; echo '[koniec]'; }",
                rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta + "[koniec]\n"));
    s.pisz(GetParam().wpisane);
    EXPECT_EQ(s.czekaj_na_koniec(), 128 + SIGPIPE);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

INSTANTIATE_TEST_SUITE_P(Miejsca, CzytelnikKonczyWczesnie,
                         testing::Values(czytelnik{"przy_menu", "12\r"},
                                         czytelnik{"przy_pozegnaniu", "\x04"}),
                         nazwa_przypadku());

struct zamkniecie {
    const char* nazwa;
    const char* polecenie;
    int status;
};

void PrintTo(const zamkniecie& p, std::ostream* os) { *os << p.nazwa; }

class ZamkniecieTerminala : public testing::TestWithParam<zamkniecie> {};

// Closing the terminal while a key is awaited ends the program at once: the
// hang-up kills it, or, with SIGHUP ignored, it finds no more keys and ends
// rather than waiting (or spinning) on a dead terminal; its farewell cannot be
// written there, so the status says so.
TEST_P(ZamkniecieTerminala, KonczyProgram)
{
    sesja_pty s(GetParam().polecenie, rodzaj_sesji::polecenie_bash);
    wpisz_liczbe(s, "1");
    s.zamknij();
    EXPECT_EQ(s.czekaj_na_koniec(1000), GetParam().status);
}

// The same at a half-typed prompt: the line editor takes the terminal's end
// for the end of input.
TEST_P(ZamkniecieTerminala, KonczyProgramPrzyZachecie)
{
    sesja_pty s(GetParam().polecenie, rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12");
    ASSERT_TRUE(s.czekaj_na(zacheta + "12"));
    s.zamknij();
    EXPECT_EQ(s.czekaj_na_koniec(1000), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Sposoby, ZamkniecieTerminala,
    testing::Values(zamkniecie{"sighup", "exec '" PROGRAM "'", 128 + SIGHUP},
                    zamkniecie{"sighup_zignorowany", "trap '' HUP; exec '" PROGRAM "'", 1}),
    nazwa_przypadku());

// Without its table the program says so in one line and ends with status 1,
// without waiting for a key: a terminal window stays open by itself.
TEST(Terminal, BladStartuBezCzekania)
{
    const katalog_tymczasowy katalog;
    const std::string program = kopia_programu(katalog);
    sesja_pty s("cd '" + katalog.sciezka() + "' && exec '" + program + "'",
                rodzaj_sesji::polecenie_bash);
    const std::string blad = "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt\n";
    EXPECT_EQ(s.czekaj_na_koniec(), 1);
    EXPECT_TRUE(s.czekaj_na(blad));
    EXPECT_EQ(s.tekst(), blad);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

}  // namespace
