// The program as a command-line tool, run for real: options, numbers as
// arguments, and output that cannot be written.
#include "dokumenty.h"
#include "katalog.h"
#include "komunikaty_tablicy.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "pod_wine.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace {

using argumenty = std::vector<std::string>;

bool pod_wine() { return std::getenv("DZIELNIKI_WINE") != nullptr; }

// A report as the arguments get it: the dialogue's without the menu line that
// follows it, so from "Liczba:" to the end of the factor row, and a line end.
std::string bez_menu(const std::string& raport)
{
    return raport.substr(0, raport.size() - menu.size() - 1);
}
const std::string r_360 = bez_menu(raport_360);
const std::string r_12 = bez_menu(raport_12);
const std::string r_5 = bez_menu(raport_5);
const std::string r_minus_5 = bez_menu(raport_minus_5);
const std::string r_0 = bez_menu(raport_0);
const std::string r_1 = bez_menu(raport_1);
const std::string r_max = bez_menu(raport_najwiekszej);
const std::string r_min = bez_menu(raport_najmniejszej);

// The message on a bad number argument, which stands quoted in it.
std::string zly(const std::string& argument, const std::string& opis = nie_liczba)
{
    return "dzielniki: '" + argument + "': " + opis + "\n";
}
// Stands for the message that no table was found, which names the folder the test makes.
const std::string bez_tablicy_w_katalogu = "(brak tablicy)";

std::string nieznana(const std::string& opcja)
{
    return "dzielniki: nieznana opcja: '" + opcja + "' (pomoc: dzielniki --help)\n";
}

// The help as the documents show it: the program's --help must say the same.
// Windows has its own places for the table and its own read-me files.
const std::string pomoc = pod_wine() ? blok_po("doc/CZYTAJ.txt", "    > dzielniki.exe /?", "    ")
                                     : blok_po("README.md", "$ dzielniki --help");

const std::string wersja =
    "dzielniki " WERSJA "\n"
    "Copyright (c) 2026 The dzielniki authors\n"
    "Licencja MIT: wolno uzywac, zmieniac i rozpowszechniac; bez zadnej gwarancji.\n";

struct przypadek {
    const char* nazwa;
    argumenty arg;
    std::string wyjscie;
    std::string bledy;
    int status;
    bool bez_tablicy = false;  // run from a folder where no table can be found
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.nazwa; }

class Argumenty : public testing::TestWithParam<przypadek> {};

// Standard input holds a session that must never be read.
TEST_P_TAKZE_POD_WINE(Argumenty, WyjscieBledyIStatus)
{
    const przypadek& p = GetParam();
    const katalog_tymczasowy k;
    const wynik_procesu w =
        p.bez_tablicy ? uruchom(kopia_programu(k), "12\nk\n", k.sciezka(), p.arg)
                      : uruchom(badany_program(), "12\nk\n", "", p.arg);
    EXPECT_EQ(w.wyjscie, p.wyjscie);
    EXPECT_EQ(w.bledy, p.bledy == bez_tablicy_w_katalogu
                           ? brak_tablicy(miejsca_tablicy(k.sciezka(), k.sciezka()))
                           : p.bledy);
    EXPECT_EQ(w.status, p.status);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Argumenty,
    testing::Values(
        przypadek{"jedna_liczba", {"360"}, r_360, "", 0},
        przypadek{"kilka_liczb", {"12", "360", "12"}, r_12 + "\n" + r_360 + "\n" + r_12, "", 0},
        przypadek{"zero_i_jeden", {"0", "1"}, r_0 + "\n" + r_1, "", 0},
        przypadek{"granice_zakresu", {"2147483647", "-2147483648"}, r_max + "\n" + r_min, "", 0},
        przypadek{"biale_znaki_i_plus", {" \t+12 "}, r_12, "", 0},
        przypadek{"zla_wsrod_dobrych", {"12", "12.5", "360"}, r_12 + "\n" + r_360,
                  zly("12.5"), 1},
        przypadek{"dwie_liczby_w_jednym", {"12 34", "12", ""}, r_12, zly("12 34") + zly(""), 1},
        przypadek{"same_biale_znaki", {" ", "\t", "5"}, r_5, zly(" ") + zly("\t"), 1},
        przypadek{"granice_zakresu_64", {"9223372036854775807", "-9223372036854775808"},
                  bez_menu(raport_najwiekszej_64()) + "\n" + bez_menu(raport_najmniejszej_64()),
                  "", 0},
        przypadek{"poza_zakresem", {"9223372036854775808", "-9223372036854775809", "1"}, r_1,
                  zly("9223372036854775808", poza_zakresem) +
                      zly("-9223372036854775809", poza_zakresem),
                  1},
        przypadek{"ujemna", {"-12"}, bez_menu(raport_wzorcowy(-12)), "", 0},
        przypadek{"minus_i_nie_liczba", {"-5x"}, "", zly("-5x"), 1},
        przypadek{"koniec_opcji", {"--", "-x", "--help", "-5"}, r_minus_5,
                  zly("-x") + zly("--help"), 1},
        przypadek{"sam_koniec_opcji", {"--"}, "", "", 0},
        // Only the first -- ends the options; the next is an argument like any other.
        przypadek{"drugi_koniec_opcji", {"--", "--", "5"}, bez_menu(raport_5),
                  zly("--"), 1},
        przypadek{"nieznana_opcja_wygrywa", {"12", "--help", "-x", "--wersja"}, "", nieznana("-x"),
                  2},
        przypadek{"minus", {"-"}, "", nieznana("-"), 2},
        przypadek{"minus_minus_cyfra", {"--5"}, "", nieznana("--5"), 2},
        przypadek{"pomoc", {"--help"}, pomoc, "", 0, true},
        przypadek{"pomoc_krotko", {"12", "x", "-h"}, pomoc, "", 0, true},
        przypadek{"wersja", {"--version", "--help", "12"}, wersja, "", 0, true},
        // With nothing to report the table is not looked for.
        przypadek{"bez_tablicy_zla_liczba", {"x"}, "", zly("x"), 1, true},
        przypadek{"bez_tablicy_raport", {"x", "12"}, "", bez_tablicy_w_katalogu, 1, true},
        pod_wine() ? przypadek{"pomoc_windows", {"/?"}, pomoc, "", 0, true}
                   : przypadek{"pomoc_windows", {"/?"}, "", zly("/?"), 1}),
    nazwa_przypadku());

TEST(Argumenty, PomocNieJestPusta)
{
    EXPECT_NE(pomoc.find("Uzycie: dzielniki"), std::string::npos) << "no help block in the document";
}

// With arguments nothing waits, not even with a standard input that stays
// open: it is not read at all.
TEST(Argumenty, OtwarteWejscieNieJestCzytane)
{
    int we[2];
    ASSERT_EQ(pipe(we), 0);
    const std::string sesja = "12\nk\n";
    ASSERT_EQ(write(we[1], sesja.data(), sesja.size()), static_cast<ssize_t>(sesja.size()));
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(we[0], 0);
        close(we[0]);
        close(we[1]);
        freopen("/dev/null", "w", stdout);
        execl(PROGRAM, PROGRAM, "360", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(we[0]);
    EXPECT_EQ(czekaj_na_koniec(pid, 10000), 0);
    int nieprzeczytane = 0;
    EXPECT_EQ(ioctl(we[1], FIONREAD, &nieprzeczytane), 0);
    EXPECT_EQ(nieprzeczytane, static_cast<int>(sesja.size()));
    if (czekaj_na_koniec(pid, 0) == -2)
        kill(pid, SIGKILL);
    close(we[1]);
}

// At a terminal too: the reports, and the end, with no key pressed.
TEST(Argumenty, TerminalNieCzekaNaKlawisz)
{
    sesja_pty s("exec '" PROGRAM "' 360 12", rodzaj_sesji::polecenie_bash);
    EXPECT_TRUE(s.czekaj_na(r_360 + "\n" + r_12));
    EXPECT_EQ(s.czekaj_na_koniec(10000), 0);
    EXPECT_EQ(s.tekst(), r_360 + "\n" + r_12);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

// Standard output and error on one pipe, as `2>&1` gives them: the message
// for a bad number stands between the reports around it.
TEST(Argumenty, KomunikatMiedzyRaportami)
{
    const wynik_procesu w =
        uruchom("/bin/bash", "", "", {"-c", R"(exec "$0" "$@" 2>&1)", PROGRAM, "360", "x", "12"});
    EXPECT_EQ(w.wyjscie, r_360 + zly("x") + "\n" + r_12);
    EXPECT_EQ(w.status, 1);
}

std::string blad_zapisu(int kod)
{
    return "dzielniki: blad zapisu: " + std::string(std::strerror(kod)) + "\n";
}

// At a terminal the prompt cannot be shown: the program says so at once,
// without waiting for a number, and leaves the terminal as it was.
TEST(ZapisSieNieUdal, DialogNaTerminaluKonczySieOdRazu)
{
    sesja_pty s("exec '" PROGRAM "' > /dev/full", rodzaj_sesji::polecenie_bash);
    EXPECT_TRUE(s.czekaj_na(blad_zapisu(ENOSPC)));
    EXPECT_EQ(s.czekaj_na_koniec(10000), 1);
    EXPECT_EQ(s.tekst(), blad_zapisu(ENOSPC));
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

// Standard output on a terminal of its own that hangs up while the line
// editor has the keyboard: the program says so, and the keyboard's terminal
// is left in line mode, not in the editor's.
TEST(ZapisSieNieUdal, ZerwaneWyjscieNieZostawiaTrybuEdytora)
{
    int wyjscie = -1, drugi_koniec = -1;
    ASSERT_EQ(openpty(&wyjscie, &drugi_koniec, nullptr, nullptr, nullptr), 0);
    const std::string nazwa = ttyname(drugi_koniec);
    close(drugi_koniec);
    fcntl(wyjscie, F_SETFD, FD_CLOEXEC);  // closed here, it hangs up for the program too
    sesja_pty s("exec '" PROGRAM "' > " + nazwa, rodzaj_sesji::polecenie_bash);
    EXPECT_TRUE(s.czekaj_na_tryb(tryb_edytora));
    close(wyjscie);
    s.pisz("360\r");
    EXPECT_TRUE(s.czekaj_na(blad_zapisu(EIO)));
    EXPECT_EQ(s.czekaj_na_koniec(10000), 1);
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

struct zapis {
    const char* nazwa;
    std::string powloka;  // a bash command that runs the program as "$0" "$@"
    std::string wejscie;
    argumenty arg;
    std::string bledy;
    int status;
};

void PrintTo(const zapis& p, std::ostream* os) { *os << p.nazwa; }

class ZapisSieNieUdal : public testing::TestWithParam<zapis> {};

// Nothing the program wrote went anywhere, and it says so; or SIGPIPE ends it.
TEST_P(ZapisSieNieUdal, KomunikatIStatus)
{
    const zapis& p = GetParam();
    argumenty arg = {"-c", p.powloka, PROGRAM};
    arg.insert(arg.end(), p.arg.begin(), p.arg.end());
    const wynik_procesu w = uruchom("/bin/bash", p.wejscie, "", arg);
    EXPECT_EQ(w.bledy, p.bledy);
    EXPECT_EQ(w.status, p.status);
}

const std::string pelny = R"(exec "$0" "$@" > /dev/full)";
const std::string zamkniete = R"(exec "$0" "$@" >&-)";
// A reader that takes one block and goes; the program's status is the command's.
const std::string czytelnik = R"("$0" "$@" | head -c 1 > /dev/null; exit ${PIPESTATUS[0]})";
const std::string bez_sigpipe = "trap '' PIPE; " + czytelnik;

// Reports long enough to fill any pipe: 720720 has 240 divisors.
argumenty duzo_liczb() { return argumenty(300, "720720"); }
std::string dluga_sesja()
{
    std::string wynik;
    for (int i = 0; i < 300; ++i)
        wynik += "720720\nn\n";
    return wynik + "k\n";
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZapisSieNieUdal,
    testing::Values(
        zapis{"argumenty_pelny_dysk", pelny, "", {"360"}, blad_zapisu(ENOSPC), 1},
        // The write fails before x is looked at: one message, and it ends there.
        zapis{"argumenty_pelny_dysk_przed_zla_liczba", pelny, "", {"360", "x"},
              blad_zapisu(ENOSPC), 1},
        zapis{"dialog_pelny_dysk", pelny, "360\nk\n", {}, blad_zapisu(ENOSPC), 1},
        zapis{"argumenty_zamkniete_wyjscie", zamkniete, "", {"360"}, blad_zapisu(EBADF), 1},
        zapis{"dialog_zamkniete_wyjscie", zamkniete, "360\nk\n", {}, blad_zapisu(EBADF), 1},
        zapis{"argumenty_potok_bez_sigpipe", bez_sigpipe, "", duzo_liczb(), blad_zapisu(EPIPE), 1},
        zapis{"dialog_potok_bez_sigpipe", bez_sigpipe, dluga_sesja(), {}, blad_zapisu(EPIPE), 1},
        zapis{"argumenty_sigpipe", czytelnik, "", duzo_liczb(), "", 128 + SIGPIPE},
        zapis{"dialog_sigpipe", czytelnik, dluga_sesja(), {}, "", 128 + SIGPIPE}),
    nazwa_przypadku());

}  // namespace
