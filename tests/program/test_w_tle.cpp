// The program started as a job in the background (`dzielniki &`) from a shell
// with job control: it waits, stopped and killable, until it has the
// terminal, and takes the terminal's modes only once it has it.
#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/syscall.h>
#include <fstream>
#include <sstream>

namespace {

struct zabicie {
    const char* nazwa;
    const char* polecenie;  // the job
    int stan;               // `wait` once it stopped: 128 + the signal that stopped it
    const char* sygnal;     // for `kill`
    int status;
};

void PrintTo(const zabicie& p, std::ostream* os) { *os << p.nazwa; }

class ZabicieWTle : public testing::TestWithParam<zabicie> {};

// `kill %1` of a job stopped because it wants the terminal ends it as it
// ends `cat &` (bash sends SIGCONT after SIGTERM and SIGHUP). `kill -CONT`
// only makes bash's `wait` wait for the end rather than the next stop.
TEST_P(ZabicieWTle, JakCat)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
    s.pisz(std::string(GetParam().polecenie) + " & wait %1 2> /dev/null; echo \"[stan $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("[stan " + std::to_string(GetParam().stan) + "]\n" + zacheta_powloki));
    s.pisz(std::string("kill ") + GetParam().sygnal +
           " %1; kill -CONT %1 2> /dev/null; wait %1; echo \"[status $?]\"; "
           "jobs %1 2> /dev/null; echo \"[jobs $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("[jobs 1]\n" + zacheta_powloki));
    EXPECT_NE(s.tekst().find("[status " + std::to_string(GetParam().status) + "]\n"),
              std::string::npos)
        << s.tekst();
    terminal_zdrowy(s);
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sygnaly, ZabicieWTle,
    testing::Values(zabicie{"cat_term", "cat", 128 + SIGTTIN, "-TERM", 143},
                    zabicie{"cat_hup", "cat", 128 + SIGTTIN, "-HUP", 129},
                    zabicie{"term", "'" PROGRAM "'", 128 + SIGTTOU, "-TERM", 143},
                    zabicie{"hup", "'" PROGRAM "'", 128 + SIGTTOU, "-HUP", 129}),
    nazwa_przypadku());

std::string tresc(const std::string& sciezka)
{
    std::ifstream plik(sciezka);
    std::stringstream s;
    s << plik.rdbuf();
    return s.str();
}

// At the shell's first prompt: goes to `katalog`, where the test's files are.
void w_katalogu(sesja_pty& s, const katalog_tymczasowy& katalog)
{
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
    s.pisz("cd '" + katalog.sciezka() + "'\r");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
}

// The job's pid, from the line "[pid N]" that the shell wrote last.
pid_t pid_zadania(const std::string& tekst)
{
    const std::size_t p = tekst.rfind("[pid ");
    return p == std::string::npos ? -1 : std::stoi(tekst.substr(p + 5));
}

// Whether bash `pid` waits for keys (readline waits in pselect): keys typed
// sooner may be flushed, and all it printed before is on screen.
bool czeka_na_klawisze(pid_t pid)
{
    return czekaj_az([&] {
        std::ifstream wywolanie("/proc/" + std::to_string(pid) + "/syscall");
        std::string numer;
        return wywolanie >> numer && numer == std::to_string(SYS_pselect6);
    });
}

// The modes `stty -g` wrote to `przed` before the job came to the
// foreground, and those it wrote to `po` as the shell exited, are the same.
void te_same_tryby(const katalog_tymczasowy& katalog)
{
    const std::string przed = tresc(katalog / "przed");
    EXPECT_FALSE(przed.empty());
    EXPECT_EQ(tresc(katalog / "po"), przed);
}

// The modes the shell has when it brings the job to the foreground are the
// ones the job leaves: not those it found started in the background, which
// were the shell's to change meanwhile. dash sets no modes of its own, so what
// `stty -g` shows as it exits is what the job left.
TEST(WTle, TrybTerminalaZPierwszegoPlanu)
{
    const katalog_tymczasowy katalog;
    sesja_pty s("", rodzaj_sesji::powloka_dash);
    w_katalogu(s, katalog);
    s.pisz("trap 'stty -g > po' EXIT; stty -echo; '" PROGRAM "' & echo \"[pid $!]\"\r");
    ASSERT_TRUE(s.czekaj_na("]\n" + zacheta_powloki));
    const pid_t pid = pid_zadania(s.tekst());
    ASSERT_GT(pid, 0) << s.tekst();
    ASSERT_TRUE(czekaj_az([&] { return zatrzymany(pid); }));
    s.pisz("stty echo; stty -g > przed; fg\r");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("5\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(raport_5));
    zakoncz_w_powloce(s);
    te_same_tryby(katalog);
}

// A stty run while the program is stopped at its prompt is the line mode it
// leaves at the end: after a stop it reads line mode again.
TEST(WTle, SttyWCzasieZatrzymaniaZostaje)
{
    const katalog_tymczasowy katalog;
    sesja_pty s("", rodzaj_sesji::powloka_dash);
    w_katalogu(s, katalog);
    s.pisz("trap 'stty -g > po' EXIT; '" PROGRAM "'\r");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_edytora));
    s.pisz("1");
    ASSERT_TRUE(s.czekaj_na(zacheta + "1"));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
    s.pisz("stty -echo; stty -g > przed; fg\r");
    ASSERT_TRUE(s.czekaj_na(zacheta + "1"));
    s.pisz("2\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(raport_12));
    zakoncz_w_powloce(s);
    te_same_tryby(katalog);
}

// The orphaned program has ended (sh wrote its status to `st` and its
// errors to `bledy`) with the read error, and the outer shell, waiting for
// keys again, has a sound terminal.
void skonczyl_bledem_odczytu(sesja_pty& s, const katalog_tymczasowy& katalog)
{
    ASSERT_TRUE(czekaj_az([&] { return !tresc(katalog / "st").empty(); }));
    ASSERT_TRUE(czeka_na_klawisze(s.pid()));
    EXPECT_EQ(tresc(katalog / "st"), "1\n");
    EXPECT_EQ(tresc(katalog / "bledy").rfind("dzielniki: blad odczytu: ", 0), 0u)
        << tresc(katalog / "bledy");
    terminal_zdrowy(s);
}

// Orphaned in the background (its shell gone, Linux stops it no more), the
// program can never have the terminal: its read fails at once (EIO), which
// ends it with the read error, and it neither spins nor touches the shell's
// modes. Its status is not the shell's to see: sh writes it to a file.
TEST(WTle, OsieroconyKonczySieBledemOdczytu)
{
    const katalog_tymczasowy katalog;
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    w_katalogu(s, katalog);
    // A job of its own (set -m) from the start: a job left in the subshell's
    // group would be in the foreground until the subshell ends. Stopped
    // before then, it is continued with SIGHUP as the subshell ends.
    s.pisz("(set -m; trap '' HUP; sh -c \"'" PROGRAM "' < /dev/tty 2> bledy; echo \\$? > st\" &)\r");
    ASSERT_NO_FATAL_FAILURE(skonczyl_bledem_odczytu(s, katalog));
    // It ends at the prompt: a failed read is no end of input, so no farewell.
    EXPECT_EQ(s.tekst().find(pozegnanie), std::string::npos) << s.tekst();
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

// Stopped at the line editor's prompt and then orphaned (its shell killed),
// the program is continued in the background: the editor's read fails (EIO)
// and ends it with the read error at once, rather than reading again forever.
// The inner shell ignores SIGHUP, so the hang-up that comes with the continue
// passes its jobs by.
TEST(WTle, OsieroconyPoZatrzymaniuKonczySieBledemOdczytu)
{
    const katalog_tymczasowy katalog;
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    w_katalogu(s, katalog);
    s.pisz("bash --norc --noprofile -i; echo \"[wewnetrzna $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("\n" + zacheta_powloki));
    s.pisz("echo \"[pid $$]\"\r");
    ASSERT_TRUE(s.czekaj_na("]\n" + zacheta_powloki));
    const pid_t wewnetrzna = pid_zadania(s.tekst());
    ASSERT_GT(wewnetrzna, 0) << s.tekst();
    s.pisz("trap '' HUP; sh -c \"'" PROGRAM "' 2> bledy; echo \\$? > st\"\r");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_edytora));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na("\n" + zacheta_powloki));
    // The shell sees sh stop; until the program stops too, it would still
    // take a key typed at the shell's prompt.
    ASSERT_TRUE(czekaj_az([&] { return zatrzymany(potomek(potomek(wewnetrzna))); }));
    ASSERT_TRUE(czeka_na_klawisze(wewnetrzna));
    s.pisz("kill -9 $$\r");
    // The program ends its open line as the outer shell writes its own: the
    // two reach the screen in either order.
    ASSERT_TRUE(s.czekaj_na_fragment("[wewnetrzna " + std::to_string(128 + SIGKILL) + "]\n"));
    ASSERT_NO_FATAL_FAILURE(skonczyl_bledem_odczytu(s, katalog));
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

}  // namespace
