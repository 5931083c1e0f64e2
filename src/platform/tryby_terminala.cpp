#include "tryby_terminala.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace {

termios ustawienia[liczba_trybow];
volatile std::sig_atomic_t biezacy = tryb_zwykly;
// What waits on screen in the present mode; set only with signals blocked.
const char* volatile wiersz_trybu = nullptr;
volatile std::size_t dlugosc_wiersza = 0;
volatile std::sig_atomic_t wznowienia = 0;
volatile std::sig_atomic_t zmiany_rozmiaru = 0;
// How the present mode is made from line mode, and whether line mode must be
// read again before the mode is applied: the shell had the terminal during a
// stop, and a stty run meanwhile is the user's new line mode.
termios (*volatile z_zwyklych_biezacego)(const termios&) = nullptr;
volatile std::sig_atomic_t zwykly_do_odczytu = 0;
// Bracketed paste: asked for at all, and what the terminal was told last (-1
// not known: the shell has had the terminal during a stop).
volatile std::sig_atomic_t wklejanie_dozwolone = 0;
volatile std::sig_atomic_t wklejanie = 0;

// What a signal did before the program's handler took it, put back once the
// handler has put the terminal right; and the signals that wait while a
// handler runs or a mode changes: all but those a fault raises, which Linux
// delivers at once, or, when they are blocked, ends the program without
// running any handler.
struct sigaction poprzednie[NSIG];
sigset_t wstrzymywane;

// Signals wait while the mode and the terminal may disagree. With
// `zatrzymanie_z_tla` the terminal still stops us from the background
// (SIGTTOU), rather than let its modes change under the shell.
class blokada_sygnalow {
public:
    explicit blokada_sygnalow(bool zatrzymanie_z_tla = false)
    {
        sigset_t sygnaly = wstrzymywane;
        if (zatrzymanie_z_tla) {
            sigdelset(&sygnaly, SIGTTOU);
            sigdelset(&sygnaly, SIGTTIN);
        }
        sigprocmask(SIG_BLOCK, &sygnaly, &przed_);
    }
    ~blokada_sygnalow() { sigprocmask(SIG_SETMASK, &przed_, nullptr); }
    blokada_sygnalow(const blokada_sygnalow&) = delete;
    blokada_sygnalow& operator=(const blokada_sygnalow&) = delete;

private:
    sigset_t przed_;
};

// A handler leaves errno as it found it.
class zachowane_errno {
public:
    ~zachowane_errno() { errno = errno_; }

private:
    int errno_ = errno;
};

bool na_pierwszym_planie() { return tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// Returns once the terminal is ours; meanwhile the job stops as any that
// touches the terminal from the background (tcdrain there raises SIGTTOU, and
// does nothing in the foreground). False when that can never be: in an
// orphaned group (EIO), or with SIGTTOU ignored or blocked (it returns at once).
bool czekaj_na_pierwszy_plan()
{
    while (!na_pierwszym_planie()) {
        if (tcdrain(STDIN_FILENO) == 0 ? !na_pierwszym_planie() : errno != EINTR)
            return false;
    }
    return true;
}

void pisz(const char* tekst, std::size_t n)
{
    while (n > 0) {
        const ssize_t zapisane = write(STDOUT_FILENO, tekst, n);
        if (zapisane <= 0)
            return;
        tekst += zapisane;
        n -= static_cast<std::size_t>(zapisane);
    }
}

// Bracketed paste goes on with the modes that read keys, where it is asked
// for, and off with line mode: the shell never gets a paste's markers.
void tryb_wklejania(int tryb)
{
    const std::sig_atomic_t wlaczone = tryb != tryb_zwykly ? 1 : 0;
    if (wklejanie_dozwolone == 0 || wklejanie == wlaczone)
        return;
    wklejanie = wlaczone;
    if (wlaczone != 0)
        pisz("\x1b[?2004h", 8);
    else
        pisz("\x1b[?2004l", 8);
}

// The one place that sets the terminal. From the background tcsetattr would
// stop us with SIGTTOU, or, with that signal blocked, change the shell's modes.
// Another's mode is whatever the terminal has: line mode after a stop, else
// what the library set.
bool zastosuj(int tryb)
{
    if (!na_pierwszym_planie())
        return false;
    if (tryb == tryb_obcy)
        return true;
    tcsetattr(STDIN_FILENO, TCSANOW, &ustawienia[tryb]);
    tryb_wklejania(tryb);
    return true;
}

void do_zwyklego()
{
    if (biezacy != tryb_zwykly)
        zastosuj(tryb_zwykly);
}

// The present mode once more, made anew from line mode after a stop. True
// when it was applied.
bool ponow()
{
    if (biezacy == tryb_zwykly || !na_pierwszym_planie())
        return false;
    if (zwykly_do_odczytu != 0 && z_zwyklych_biezacego != nullptr &&
        tcgetattr(STDIN_FILENO, &ustawienia[tryb_zwykly]) == 0)
        ustawienia[biezacy] = z_zwyklych_biezacego(ustawienia[tryb_zwykly]);
    zwykly_do_odczytu = 0;
    return zastosuj(biezacy);
}

void policz(volatile std::sig_atomic_t& licznik)
{
    licznik = licznik == SIG_ATOMIC_MAX ? 0 : licznik + 1;
}

// The line that waits on screen in the present mode; signals blocked.
void ustaw_wiersz(const char* wiersz)
{
    wiersz_trybu = wiersz;
    dlugosc_wiersza = wiersz != nullptr ? std::strlen(wiersz) : 0;
}

void instaluj(int sygnal, void (*obsluga)(int));

// A fault an instruction raised comes again as the instruction runs again.
// A trap or a refused system call (SIGSYS) is not run again.
bool wroci_z_instrukcja(int sygnal, const siginfo_t* info)
{
    const bool powtarzany = sygnal == SIGSEGV || sygnal == SIGBUS || sygnal == SIGFPE ||
                            sygnal == SIGILL;
    return powtarzany && info != nullptr && info->si_code > 0;
}

// Leaves the terminal as the shell gave it, then ends the program as the
// signal would have without us: through what was there before (the default,
// or a sanitizer's handler with its report). A fault is met there as its
// instruction runs again; any other signal is raised again, and waits,
// blocked, until this handler returns.
void koniec_przez_sygnal(int sygnal, siginfo_t* info, void*)
{
    do_zwyklego();
    sigaction(sygnal, &poprzednie[sygnal], nullptr);
    if (!wroci_z_instrukcja(sygnal, info))
        std::raise(sygnal);
}

// Stops with the shell's modes on the terminal.
void zatrzymanie(int sygnal)
{
    const zachowane_errno errno_przed;
    do_zwyklego();
    std::signal(sygnal, SIG_DFL);
    sigset_t zestaw;
    sigemptyset(&zestaw);
    sigaddset(&zestaw, sygnal);
    sigprocmask(SIG_UNBLOCK, &zestaw, nullptr);
    std::raise(sygnal);  // returns after SIGCONT, or at once in an orphaned group
    instaluj(sygnal, zatrzymanie);
    // Stopped indeed: SIGCONT waits for this handler to end.
    sigset_t czekajace;
    if (sigpending(&czekajace) == 0 && sigismember(&czekajace, SIGCONT) == 1)
        zwykly_do_odczytu = 1;
    // A stop that did not happen changed nothing on screen; one that did is
    // followed by SIGCONT, whose handler runs next.
    ponow();
}

// However we were stopped (Ctrl-Z, or SIGSTOP, which cannot be caught), the
// shell has had the terminal; the screen shows its lines, not ours.
void wznowienie(int)
{
    const zachowane_errno errno_przed;
    policz(wznowienia);
    wklejanie = -1;
    const bool nasz = biezacy == tryb_zwykly ? na_pierwszym_planie() : ponow();
    if (nasz && wiersz_trybu != nullptr) {
        pisz("\r", 1);
        pisz(wiersz_trybu, dlugosc_wiersza);
    }
}

// The window's new size is the line editor's to draw in; it reads this count.
void zmiana_rozmiaru(int) { policz(zmiany_rozmiaru); }

// The signals that wait while a handler runs are those that wait while a
// mode changes, so none sees a half-done one. Without SA_RESTART, a read of
// the keyboard returns with EINTR. On an alternate stack where one is set up
// (a sanitizer's), so that a stack overflow still restores the terminal.
void instaluj(int sygnal, struct sigaction nowa)
{
    struct sigaction stara {};
    sigaction(sygnal, nullptr, &stara);
    if (stara.sa_handler == SIG_IGN)
        return;
    poprzednie[sygnal] = stara;
    nowa.sa_mask = wstrzymywane;
    nowa.sa_flags |= SA_ONSTACK;
    sigaction(sygnal, &nowa, nullptr);
}

void instaluj(int sygnal, void (*obsluga)(int))
{
    struct sigaction nowa {};
    nowa.sa_handler = obsluga;
    instaluj(sygnal, nowa);
}

// Every signal whose default action ends the program (signal(7)); SIGKILL
// cannot be caught.
void instaluj_konce()
{
    struct sigaction nowa {};
    nowa.sa_sigaction = koniec_przez_sygnal;
    nowa.sa_flags = SA_SIGINFO;
    for (int sygnal : {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE,
                       SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT,
                       SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS})
        instaluj(sygnal, nowa);
    for (int sygnal = SIGRTMIN; sygnal <= SIGRTMAX; ++sygnal)
        instaluj(sygnal, nowa);
}

}  // namespace

void tryby_start()
{
    sigfillset(&wstrzymywane);
    for (int blad : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT})
        sigdelset(&wstrzymywane, blad);
    instaluj_konce();
    instaluj(SIGTSTP, zatrzymanie);
    instaluj(SIGCONT, wznowienie);
    instaluj(SIGWINCH, zmiana_rozmiaru);
}

bool tryby_na_pierwszym_planie(bool (*zmiana)())
{
    tryb_ustaw(tryb_obcy, [](const termios& zwykly) { return zwykly; }, nullptr);
    if (biezacy != tryb_obcy)
        return false;
    const bool wynik = zmiana();
    tryb_zwykly_przywroc();
    return wynik;
}

void tryb_ustaw(tryb_terminala tryb, termios (*z_zwyklych)(const termios&), const char* wiersz)
{
    for (;;) {
        // Line mode is what the terminal has in the foreground; from the
        // background it would be the shell's.
        if (biezacy == tryb_zwykly && !czekaj_na_pierwszy_plan())
            return;
        const blokada_sygnalow blokada;
        if (biezacy == tryb_zwykly) {
            if (!na_pierwszym_planie())
                continue;
            if (tcgetattr(STDIN_FILENO, &ustawienia[tryb_zwykly]) != 0)
                return;
        }
        ustawienia[tryb] = z_zwyklych(ustawienia[tryb_zwykly]);
        z_zwyklych_biezacego = z_zwyklych;
        ustaw_wiersz(wiersz);
        biezacy = tryb;
        zastosuj(tryb);
        return;
    }
}

void tryb_zwykly_przywroc()
{
    const blokada_sygnalow blokada;
    do_zwyklego();
    biezacy = tryb_zwykly;
    ustaw_wiersz(nullptr);
}

void tryb_zwykly_wiersz(const char* wiersz)
{
    const blokada_sygnalow blokada;
    if (biezacy == tryb_zwykly)
        ustaw_wiersz(wiersz);
}

void tryby_wklejanie() { wklejanie_dozwolone = 1; }

const termios& tryb_zwykly_ustawienia() { return ustawienia[tryb_zwykly]; }

std::sig_atomic_t tryby_wznowienia() { return wznowienia; }

std::sig_atomic_t tryby_zmiany_rozmiaru() { return zmiany_rozmiaru; }
