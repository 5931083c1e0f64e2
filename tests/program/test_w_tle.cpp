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
    return czekaj_az([&] { return w_wywolaniu(pid, SYS_pselect6); });
}

// At the shell's prompt: runs `polecenie` in the background and returns its
// pid, which the shell echoes as "[pid N]".
pid_t w_tle(sesja_pty& s, const std::string& polecenie)
{
    s.pisz(polecenie + " & echo \"[pid $!]\"\r");
    EXPECT_TRUE(s.czekaj_na_fragment("]\n"));
    return pid_zadania(s.tekst());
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
    const pid_t pid = w_tle(s, "trap 'stty -g > po' EXIT; stty -echo; '" PROGRAM "'");
    ASSERT_GT(pid, 0) << s.tekst();
    // dash tells of the stop before its next prompt, which may then come
    // before the notice or after it: what is waited for is the job stopped
    // and the shell reading.
    ASSERT_TRUE(czekaj_az([&] { return zatrzymany(pid); }));
    ASSERT_TRUE(czekaj_az([&] { return czeka_na_wejscie(s.pid()) >= 0; }));
    s.pisz("stty echo; stty -g > przed; fg\r");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("5\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(raport_5));
    zakoncz_w_powloce(s);
    te_same_tryby(katalog);
}

// The keys a stty set while the program was stopped: ^X interrupts, ^Y
// stops, Ctrl-S is an ordinary key.
bool klawisze_uzytkownika(const termios& t)
{
    return t.c_cc[VINTR] == '\x18' && t.c_cc[VSUSP] == '\x19' && (t.c_iflag & IXON) == 0;
}

bool edytor_z_klawiszami_uzytkownika(const termios& t)
{
    return tryb_edytora(t) && klawisze_uzytkownika(t);
}

bool klawisz_z_klawiszami_uzytkownika(const termios& t)
{
    return tryb_klawisza(t) && klawisze_uzytkownika(t);
}

// A stty run while the program is stopped at its prompt holds from then on:
// at that prompt, at the next one (where libedit would set the keys it knew
// at start-up), at the menu and the farewell, and as the line mode it leaves
// at the end: after a stop it reads line mode again.
TEST(WTle, SttyWCzasieZatrzymaniaZostaje)
{
    const katalog_tymczasowy katalog;
    sesja_pty s("", rodzaj_sesji::powloka_dash);
    w_katalogu(s, katalog);
    s.pisz("trap 'stty -g > po' EXIT; '" PROGRAM "'\r");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_edytora));
    const pid_t program = potomek(s.pid());
    s.pisz("1");
    ASSERT_TRUE(s.czekaj_na(zacheta + "1"));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
    s.pisz("stty -echo intr ^X susp ^Y -ixon; stty -g > przed; fg\r");
    ASSERT_TRUE(s.czekaj_na(zacheta + "1"));
    ASSERT_TRUE(s.czekaj_na_tryb(edytor_z_klawiszami_uzytkownika));
    s.pisz("2\r");
    ASSERT_TRUE(s.czekaj_na(raport_12));
    ASSERT_TRUE(s.czekaj_na_tryb(klawisz_z_klawiszami_uzytkownika));
    s.pisz("n");
    ASSERT_TRUE(s.czekaj_na("\n\n" + zacheta));
    // libedit sets the keys it knew at start-up as a line begins; the
    // program's go over them before the first key is read.
    ASSERT_TRUE(czekaj_az([&] { return czeka_na_wejscie(program) >= 0; }));
    EXPECT_TRUE(edytor_z_klawiszami_uzytkownika(s.tryb()));
    s.pisz("3\r");
    ASSERT_TRUE(s.czekaj_na(raport_wzorcowy(3)));
    ASSERT_TRUE(s.czekaj_na_tryb(klawisz_z_klawiszami_uzytkownika));
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na(pozegnanie));
    ASSERT_TRUE(s.czekaj_na_tryb(klawisz_z_klawiszami_uzytkownika));
    s.pisz("x");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
    te_same_tryby(katalog);
}

// With SIGTTOU ignored, a job in the background may set the terminal, and
// tcdrain there neither stops it nor tells it where it is: it must not take
// that for the foreground, nor wait for it spinning; it writes its prompt and
// stops as it reads (SIGTTIN). fg brings it back.
TEST(WTle, ZignorowanySigttouBezKrecenia)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
    const pid_t pid = w_tle(s, "sh -c \"trap '' TTOU; exec '" PROGRAM "'\"");
    ASSERT_GT(pid, 0) << s.tekst();
    ASSERT_TRUE(czekaj_az([&] { return zatrzymany(pid); })) << s.tekst();
    ASSERT_TRUE(czeka_na_klawisze(s.pid()));
    s.pisz("fg > /dev/null\r");
    ASSERT_TRUE(s.czekaj_na("\r" + zacheta));
    s.pisz("5\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(raport_5));
    zakoncz_w_powloce(s);
}

// A session ends with what its shell left running in the background, as
// when a test fails before its job ends (a stopped one the kernel ends with
// SIGHUP as its group is orphaned; a running one nothing else ends).
TEST(WTle, ZadanieKonczySieZSesja)
{
    pid_t pid = -1;
    {
        sesja_pty s("", rodzaj_sesji::powloka_bash);
        ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
        pid = w_tle(s, "exec sleep 1000 < /dev/null");
        ASSERT_GT(pid, 0) << s.tekst();
    }
    EXPECT_TRUE(czekaj_az([&] { return !zyje(pid); }));
    if (zyje(pid))
        kill(pid, SIGKILL);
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
    // A failed read is no end of input: no farewell.
    EXPECT_EQ(s.tekst().find(pozegnanie), std::string::npos) << s.tekst();
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

}  // namespace
