/*
 * Runs a program on a new pseudo-terminal, directly or under a shell, and lets a test type keys,
 * wait for text or terminal modes, and collect the exit status. The parent keeps the master side;
 * the child gets the slave side as its standard streams. The waits append what they read to one
 * transcript, so output that arrives during one wait is there for the next. The status stays -2
 * until the child is reaped, and the destructor kills a child still in that state.
 */
#include "terminal_pty.h"

#include "oczekiwane.h"
#include "proces.h"
#include "sondy.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Just enough job control to stop and continue one job.
[[noreturn]] void powloka(const std::string& program)
{
    // Without this, taking the terminal back from the background would stop the shell itself by
    // SIGTTOU, and keys meant for the job could end it.
    for (int s : {SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT})
        signal(s, SIG_IGN);
    const pid_t zadanie = fork();
    if (zadanie == 0) {
        setpgid(0, 0);
        // SIGTTOU must still be ignored here: the new group is in the background until this call
        // succeeds. The defaults come back only afterwards.
        tcsetpgrp(STDIN_FILENO, getpid());
        for (int s : {SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT})
            signal(s, SIG_DFL);
        wykonaj(program, "");
    }
    // Parent and child both set the group and the foreground, so the result does not depend on
    // which of them runs first.
    setpgid(zadanie, zadanie);
    tcsetpgrp(STDIN_FILENO, zadanie);
    for (;;) {
        int w = 0;
        // WUNTRACED makes the wait return for a stop as well as for an end.
        if (waitpid(zadanie, &w, WUNTRACED) != zadanie)
            _exit(125);
        if (!WIFSTOPPED(w))
            _exit(status_procesu(w));
        tcsetpgrp(STDIN_FILENO, getpgrp());
        const char znacznik[] = "[zatrzymany]\n";
        (void)!write(STDOUT_FILENO, znacznik, sizeof znacznik - 1);
        char c = 0;
        while (read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
        }
        // The job gets the terminal before it is continued; woken in the background, it could be
        // stopped again at its first read. The negative number signals its whole group.
        tcsetpgrp(STDIN_FILENO, zadanie);
        kill(-zadanie, SIGCONT);
    }
}

// A plain prompt with no escape codes around it, and no history file written.
[[noreturn]] void powloka_bash()
{
    setenv("PS1", zacheta_powloki.c_str(), 1);
    setenv("TERM", "dumb", 1);
    setenv("HISTFILE", "", 1);
    setenv("INPUTRC", "/dev/null", 1);
    execl("/bin/bash", "bash", "--norc", "--noprofile", "-i", static_cast<char*>(nullptr));
    _exit(127);
}

[[noreturn]] void powloka_dash()
{
    setenv("PS1", zacheta_powloki.c_str(), 1);
    // An interactive dash would otherwise run the file that ENV names.
    unsetenv("ENV");
    execl("/bin/dash", "dash", "-i", static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace

sesja_pty::sesja_pty(const std::string& program, rodzaj_sesji rodzaj)
{
    winsize rozmiar{};
    rozmiar.ws_row = 40;
    rozmiar.ws_col = 120;
    // forkpty makes the slave side the child's controlling terminal. The fixed 40 by 120 size
    // keeps layouts independent of where the tests run.
    pid_ = forkpty(&master_, nullptr, nullptr, &rozmiar);
    if (pid_ == 0) {
        domyslne_sygnaly();
        // The line editor as on any terminal: no user's settings, a known terminal.
        setenv("EDITRC", "/dev/null", 1);
        setenv("TERM", "xterm", 1);
        // The shell branches do not return, so only a program started alone reaches the last call.
        if (rodzaj == rodzaj_sesji::jak_zadanie)
            powloka(program);
        if (rodzaj == rodzaj_sesji::polecenie_bash) {
            execl("/bin/bash", "bash", "-c", program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (rodzaj == rodzaj_sesji::powloka_bash)
            powloka_bash();
        if (rodzaj == rodzaj_sesji::powloka_dash)
            powloka_dash();
        wykonaj(program, "");
    }
    EXPECT_GT(pid_, 0);
}

std::string sesja_pty::nazwa_terminala() const
{
    const char* nazwa = ptsname(master_);
    return nazwa ? nazwa : "";
}

sesja_pty::~sesja_pty()
{
    zabij_jesli_trwa(pid_, status_);
    zamknij();
}

void sesja_pty::pisz(const std::string& bajty)
{
    EXPECT_EQ(write(master_, bajty.data(), bajty.size()), static_cast<ssize_t>(bajty.size()));
}

bool sesja_pty::czytaj(int ms) { return dopisz(master_, odczytane_, ms); }

bool sesja_pty::czekaj_na(const std::string& znacznik, int ms)
{
    if (czytaj_az(master_, odczytane_, [&] { return konczy_sie(tekst(), znacznik); }, ms))
        return true;
    ADD_FAILURE() << "no \"" << znacznik << "\" after:\n" << tekst();
    return false;
}

bool sesja_pty::czekaj_na_fragment(const std::string& znacznik, int ms)
{
    if (czytaj_az(master_, odczytane_, [&] { return tekst().find(znacznik) != std::string::npos; },
                  ms))
        return true;
    ADD_FAILURE() << "no \"" << znacznik << "\" in:\n" << tekst();
    return false;
}

bool sesja_pty::czekaj_na_klawisz(const std::string& znacznik, int ms)
{
    // The two waits each have the full `ms`, so together they may take twice that.
    return czekaj_na(znacznik, ms) && czekaj_na_tryb(tryb_klawisza, ms);
}

bool sesja_pty::czekaj_na_tryb(bool (*warunek)(const termios&), int ms)
{
    // A change of modes brings no output to wake the reader, so the condition is looked at every
    // millisecond.
    if (czytaj_az(master_, odczytane_, [&] { return warunek(tryb()); }, ms, 1))
        return true;
    ADD_FAILURE() << "waited in vain for the terminal's modes after:\n" << tekst();
    return false;
}

bool sesja_pty::pisz_i_czekaj_na_odczyt(const std::string& bajty, int ms)
{
    return zrob_i_czekaj_na_odczyt([&] { pisz(bajty); }, ms);
}

bool sesja_pty::zrob_i_czekaj_na_odczyt(const std::function<void()>& akcja, int ms)
{
    // Asleep in the read first: a sleep still to come from what came before
    // must not count as one after the action.
    long przed = -1;
    // Keeps the sleep count seen before the action. If it is 7, only a read entered with a count
    // of 8 or more ends the second wait; the -1 of a busy program does not.
    const auto czeka = [&] { return (przed = czeka_na_wejscie(pid_)) >= 0; };
    const auto czyta = [&] { return czeka_na_wejscie(pid_) > przed; };
    // The comma runs the action once, after the first wait has succeeded and before the second
    // begins.
    if (czytaj_az(master_, odczytane_, czeka, ms, 1) &&
        (akcja(), czytaj_az(master_, odczytane_, czyta, ms, 1)))
        return true;
    ADD_FAILURE() << "waited in vain for the program to read its input again after:\n" << tekst();
    return false;
}

std::string sesja_pty::tekst() const { return bez_cr(odczytane_); }

termios sesja_pty::tryb() const
{
    termios t{};
    EXPECT_EQ(tcgetattr(master_, &t), 0);
    return t;
}

void sesja_pty::ustaw_tryb(const termios& t)
{
    EXPECT_EQ(tcsetattr(master_, TCSANOW, &t), 0);
}

void sesja_pty::zmien_rozmiar(int kolumny, int wiersze)
{
    winsize rozmiar{};
    rozmiar.ws_col = static_cast<unsigned short>(kolumny);
    rozmiar.ws_row = static_cast<unsigned short>(wiersze);
    EXPECT_EQ(ioctl(master_, TIOCSWINSZ, &rozmiar), 0);
}

void sesja_pty::zamknij() { zamknij_fd(master_); }

int sesja_pty::czekaj_na_koniec(int ms)
{
    // A reaped child cannot be waited for again, so its status is kept; after a timeout, a later
    // call waits anew.
    if (status_ == -2)
        status_ = koniec_czytajac(pid_, master_, odczytane_, ms);
    return status_;
}
