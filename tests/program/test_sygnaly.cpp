// Signals that end the program, wherever it waits: each ends it as it ends
// any program, and the terminal is left in line mode, with echo.
#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <vector>

namespace {

// Where the program waits when the signal comes: as in the dialogue, or
// started in the background (stopped until it has the terminal), or at
// start-up, reading a user's settings that never come (a FIFO as EDITRC).
enum class gdzie { zacheta, menu, pozegnanie, w_tle, editrc };

struct nazwane_miejsce {
    const char* nazwa;
    gdzie g;
};

const nazwane_miejsce miejsca[] = {{"zacheta", gdzie::zacheta},
                                   {"menu", gdzie::menu},
                                   {"pozegnanie", gdzie::pozegnanie},
                                   {"w_tle", gdzie::w_tle},
                                   {"editrc", gdzie::editrc}};

struct sygnal_wprost {
    std::string nazwa;
    gdzie g;
    int numer;
    const char* klawisz;  // typed at the terminal, or null: sent with kill
};

void PrintTo(const sygnal_wprost& p, std::ostream* os) { *os << p.nazwa; }

// Every signal whose default action ends a program (signal(7)), the
// real-time ones at both ends of their range, and the two that keys send.
std::vector<sygnal_wprost> sygnaly_wprost()
{
    struct sygnal {
        std::string nazwa;
        int numer;
        const char* klawisz;
    };
    const std::vector<sygnal> sygnaly = {
        {"ctrl_c", SIGINT, "\x03"},      {"ctrl_backslash", SIGQUIT, "\x1c"},
        {"sigint", SIGINT, nullptr},     {"sigquit", SIGQUIT, nullptr},
        {"sigterm", SIGTERM, nullptr},   {"sighup", SIGHUP, nullptr},
        {"sigpipe", SIGPIPE, nullptr},   {"sigusr1", SIGUSR1, nullptr},
        {"sigusr2", SIGUSR2, nullptr},   {"sigalrm", SIGALRM, nullptr},
        {"sigvtalrm", SIGVTALRM, nullptr}, {"sigprof", SIGPROF, nullptr},
        {"sigxcpu", SIGXCPU, nullptr},   {"sigxfsz", SIGXFSZ, nullptr},
        {"sigio", SIGIO, nullptr},       {"sigpwr", SIGPWR, nullptr},
        {"sigstkflt", SIGSTKFLT, nullptr}, {"sigabrt", SIGABRT, nullptr},
        {"sigsegv", SIGSEGV, nullptr},   {"sigbus", SIGBUS, nullptr},
        {"sigfpe", SIGFPE, nullptr},     {"sigill", SIGILL, nullptr},
        {"sigtrap", SIGTRAP, nullptr},   {"sigsys", SIGSYS, nullptr},
        {"sigrtmin", SIGRTMIN, nullptr}, {"sigrtmin_1", SIGRTMIN + 1, nullptr},
        {"sigrtmax_1", SIGRTMAX - 1, nullptr}, {"sigrtmax", SIGRTMAX, nullptr}};
    std::vector<sygnal_wprost> wynik;
    for (const nazwane_miejsce& m : miejsca)
        for (const sygnal& s : sygnaly)
            if (s.klawisz == nullptr || m.g != gdzie::w_tle)  // the keys reach the foreground
                wynik.push_back({std::string(m.nazwa) + "_" + s.nazwa, m.g, s.numer, s.klawisz});
    return wynik;
}

class SygnalWprost : public testing::TestWithParam<sygnal_wprost> {};

// The program's status once the signal ended it: under the sanitizers,
// whose handlers report SEGV, BUS and FPE and end the program with status 1,
// that status.
bool raport_sanitizera(int numer)
{
    return SANITIZERY && (numer == SIGSEGV || numer == SIGBUS || numer == SIGFPE);
}

int status_po_sygnale(int numer) { return raport_sanitizera(numer) ? 1 : 128 + numer; }

// The program's pid, once it waits where the signal is to come.
pid_t czekaj_w_miejscu(sesja_pty& s, gdzie g)
{
    pid_t pid = s.pid();
    if (g == gdzie::w_tle) {
        EXPECT_TRUE(czekaj_az([&] { return (pid = potomek(s.pid())) > 0 && zatrzymany(pid); }));
    } else if (g == gdzie::editrc) {
        EXPECT_TRUE(czekaj_az([&] { return w_wywolaniu(pid, SYS_openat); }));
    } else {
        doprowadz(s, g == gdzie::zacheta ? miejsce::zacheta
                     : g == gdzie::menu  ? miejsce::menu
                                         : miejsce::pozegnanie);
    }
    return pid;
}

TEST_P(SygnalWprost, PrzywracaTerminal)
{
    const sygnal_wprost& p = GetParam();
    const katalog_tymczasowy katalog;
    const std::string editrc = katalog / "editrc";
    ASSERT_EQ(mkfifo(editrc.c_str(), 0600), 0);
    const std::string polecenie = p.g == gdzie::editrc
                                      ? "EDITRC='" + editrc + "' exec '" PROGRAM "'"
                                      : std::string(PROGRAM);
    sesja_pty s(polecenie, p.g == gdzie::w_tle    ? rodzaj_sesji::w_tle
                           : p.g == gdzie::editrc ? rodzaj_sesji::polecenie_bash
                                                  : rodzaj_sesji::sam);
    const pid_t pid = czekaj_w_miejscu(s, p.g);
    ASSERT_FALSE(HasFailure());
    if (p.klawisz != nullptr)
        s.pisz(p.klawisz);
    else
        kill(pid, p.numer);
    if (p.g == gdzie::w_tle)
        kill(pid, SIGCONT);
    EXPECT_EQ(s.czekaj_na_koniec(), status_po_sygnale(p.numer));
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, SygnalWprost, testing::ValuesIn(sygnaly_wprost()),
                         nazwa_przypadku());

// A job stopped where the program waits, or started in the background and
// stopped there as `cat &` is, killed through bash.
struct zabicie_zadania {
    std::string nazwa;
    const char* miejsce;  // as in `miejsca`, or cat_w_tle
    const char* polecenie;
    int status;
};

void PrintTo(const zabicie_zadania& p, std::ostream* os) { *os << p.nazwa; }

// The signal waits until the stopped job is continued: bash's `kill` sends
// SIGCONT after SIGTERM and SIGHUP, zsh's after any, an exiting bash SIGHUP
// and SIGCONT; `bg` continues it too. The program, continued in the
// background, must leave the terminal alone and die of the signal.
std::vector<zabicie_zadania> zabicia_zadan()
{
    struct zabicie {
        const char* nazwa;
        const char* polecenie;
        int status;
    };
    const zabicie zabicia[] = {{"term", "kill %1; kill -CONT %1 2> /dev/null", 128 + SIGTERM},
                               {"hup", "kill -HUP %1; kill -CONT %1 2> /dev/null", 128 + SIGHUP},
                               {"int", "kill -INT %1; bg %1", 128 + SIGINT}};
    std::vector<zabicie_zadania> wynik;
    for (const char* m : {"zacheta", "menu", "pozegnanie", "w_tle", "cat_w_tle"})
        for (const zabicie& z : zabicia)
            wynik.push_back({std::string(m) + "_" + z.nazwa, m, z.polecenie, z.status});
    return wynik;
}

class ZabicieZadania : public testing::TestWithParam<zabicie_zadania> {};

// Stops the job where `nazwa` says, at the first prompt of bash.
void zatrzymaj_zadanie(sesja_pty& s, const std::string& nazwa)
{
    const bool cat = nazwa == "cat_w_tle";
    if (cat || nazwa == "w_tle") {
        ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
        s.pisz(std::string(cat ? "cat" : "'" PROGRAM "'") +
               " & wait %1 2> /dev/null; echo \"[stan $?]\"\r");
        // Stopped as it reads (cat), or as it would set the terminal's modes.
        const int stan = 128 + (cat ? SIGTTIN : SIGTTOU);
        ASSERT_TRUE(s.czekaj_na("[stan " + std::to_string(stan) + "]\n" + zacheta_powloki));
        return;
    }
    zatrzymaj_w_bashu(s, nazwa == "zacheta" ? miejsce::zacheta
                         : nazwa == "menu"  ? miejsce::menu
                                            : miejsce::pozegnanie);
}

TEST_P(ZabicieZadania, PrzezPowloke)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    ASSERT_NO_FATAL_FAILURE(zatrzymaj_zadanie(s, GetParam().miejsce));
    s.pisz(std::string(GetParam().polecenie) +
           "; wait %1; echo \"[status $?]\"; jobs %1 2> /dev/null; echo \"[jobs $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("[jobs 1]\n" + zacheta_powloki));
    EXPECT_NE(s.tekst().find("[status " + std::to_string(GetParam().status) + "]\n"),
              std::string::npos)
        << s.tekst();
    terminal_zdrowy(s);
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, ZabicieZadania, testing::ValuesIn(zabicia_zadan()),
                         nazwa_przypadku());

struct blad {
    const char* nazwa;
    int numer;
};

void PrintTo(const blad& p, std::ostream* os) { *os << p.nazwa; }

class BladProgramu : public testing::TestWithParam<blad> {};

// A fault in the program itself, met as the terminal leaves key mode (after N
// at the menu), where other signals wait: the handler still runs, restores
// line mode, and the fault ends the program as it would without it, with the
// sanitizer's report where there is one.
TEST_P(BladProgramu, PrzywracaTerminal)
{
    sesja_pty s(std::string("BLAD_W_TCSETATTR=") + GetParam().nazwa +
                    " LD_PRELOAD='" PODSTAWKA_BLEDU "' exec '" PROGRAM "'",
                rodzaj_sesji::polecenie_bash);
    wpisz_liczbe(s, "1");
    s.pisz("n");
    EXPECT_EQ(s.czekaj_na_koniec(), status_po_sygnale(GetParam().numer));
    if (raport_sanitizera(GetParam().numer)) {
        EXPECT_NE(s.tekst().find("AddressSanitizer"), std::string::npos) << s.tekst();
    }
    EXPECT_TRUE(tryb_zwykly(s.tryb()));
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, BladProgramu,
                         testing::Values(blad{"segv", SIGSEGV}, blad{"bus", SIGBUS},
                                         blad{"abort", SIGABRT}),
                         nazwa_przypadku());

}  // namespace
