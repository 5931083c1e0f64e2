// Runs the real program: through pipes, or in a pseudo-terminal driven key by key.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <termios.h>
#include <vector>
#include <sys/types.h>
#include <unistd.h>

struct wynik_procesu {
    std::string wyjscie;
    std::string bledy;
    int status = -1;  // the exit status, or 128 + the signal that ended it
    long pamiec_kb = 0;  // peak resident memory
};

// The program under test: the one this build made, or DZIELNIKI_EXE. With
// DZIELNIKI_WINE set it is a Windows program, started through wine.
std::string badany_program();

// Runs `program` with `argumenty` in `katalog` (if given) and `wejscie` as
// its standard input. Under wine the CR LF line ends of both outputs are folded to LF.
wynik_procesu uruchom(const std::string& program, const std::string& wejscie,
                      const std::string& katalog = "",
                      const std::vector<std::string>& argumenty = {});

// The program with its standard input and output on pipes, driven step by
// step: what it wrote is read as it comes. Its standard error is left alone.
class sesja_potoku {
public:
    explicit sesja_potoku(const std::string& program);
    ~sesja_potoku();
    sesja_potoku(const sesja_potoku&) = delete;
    sesja_potoku& operator=(const sesja_potoku&) = delete;

    void pisz(const std::string& bajty);
    // Reads until everything read so far ends with `znacznik`, or `ms` pass.
    bool czekaj_na(const std::string& znacznik, int ms = 5000);
    void zamknij_wejscie();
    int czekaj_na_koniec(int ms = 5000);
    const std::string& tekst() const { return odczytane_; }

private:
    int we_ = -1;
    int wy_ = -1;
    pid_t pid_ = -1;
    int status_ = -2;
    std::string odczytane_;
};

// Waits at most `ms` for the process to end; -2 if it is still running.
int czekaj_na_koniec(pid_t pid, int ms, long* pamiec_kb = nullptr);

// The process waits for input in a read of its standard input: how many times
// it has gone to sleep so far, else -1. A larger count later means it woke and
// did what woke it before it slept there again.
long czeka_na_wejscie(pid_t pid);

// The process is stopped (by job control, or SIGSTOP).
bool zatrzymany(pid_t pid);

// The process's first child, or -1 while it has none.
pid_t potomek(pid_t pid);

// Waits at most `ms` for `warunek`, looking at it every millisecond.
bool czekaj_az(const std::function<bool()>& warunek, int ms = 5000);

// The terminal reads single keys without echo, as at the menu; the terminal's
// own extensions (IEXTEN) stay on, which tells it from the line editor's mode.
inline bool tryb_klawisza(const termios& t)
{
    return (t.c_lflag & (ICANON | ECHO | IEXTEN)) == IEXTEN;
}

// The line editor's mode at the prompt: single characters, echoed by the
// editor itself, with the terminal's extensions and its end-of-input key off.
inline bool tryb_edytora(const termios& t)
{
    return (t.c_lflag & (ICANON | ECHO | IEXTEN)) == 0 && t.c_cc[VEOF] == _POSIX_VDISABLE;
}

// The terminal edits lines and echoes them, as a shell wants it.
inline bool tryb_zwykly(const termios& t)
{
    return (t.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
}

// How a pseudo-terminal session starts the program.
enum class rodzaj_sesji {
    sam,  // the program alone
    // As a job of a tiny shell: when it stops, the shell takes the terminal,
    // prints "[zatrzymany]", and on the next line typed puts it back in the
    // foreground and continues it, as `fg` does.
    jak_zadanie,
    polecenie_bash,  // `program` is a bash command line that runs it
    // An interactive bash with job control, at its prompt `zacheta_powloki`;
    // `program` is ignored: the test types the commands.
    powloka_bash,
    // The same with dash, which leaves the terminal's modes as a job left them.
    powloka_dash,
};

inline const std::string zacheta_powloki = "[powloka]$ ";

// The program on the slave side of a new pseudo-terminal.
class sesja_pty {
public:
    explicit sesja_pty(const std::string& program, rodzaj_sesji rodzaj = rodzaj_sesji::sam);
    ~sesja_pty();
    sesja_pty(const sesja_pty&) = delete;
    sesja_pty& operator=(const sesja_pty&) = delete;

    void pisz(const std::string& bajty);
    // Reads until everything read so far ends with `znacznik`, or `ms` pass.
    bool czekaj_na(const std::string& znacznik, int ms = 5000);
    // Reads until what was read holds `znacznik` anywhere: for output that
    // others may follow with theirs in any order.
    bool czekaj_na_fragment(const std::string& znacznik, int ms = 5000);
    // As czekaj_na, then waits until the terminal is in key mode too: a
    // person's key press after the menu line comes no sooner.
    bool czekaj_na_klawisz(const std::string& znacznik, int ms = 5000);
    // Waits until the terminal's modes pass `warunek`.
    bool czekaj_na_tryb(bool (*warunek)(const termios&), int ms = 5000);
    // Types `bajty` and waits until the program, woken by them, sleeps again
    // in a read of its standard input: what they made it do is done.
    bool pisz_i_czekaj_na_odczyt(const std::string& bajty, int ms = 5000);
    // The same for what `akcja` does to the program (a signal it sends).
    bool zrob_i_czekaj_na_odczyt(const std::function<void()>& akcja, int ms = 5000);
    // Everything read, with the terminal's CR LF folded to LF.
    std::string tekst() const;
    termios tryb() const;
    void ustaw_tryb(const termios& t);
    // Gives the terminal a new size; the program's process group gets SIGWINCH.
    void zmien_rozmiar(int kolumny, int wiersze);
    void zamknij();
    int czekaj_na_koniec(int ms = 5000);
    pid_t pid() const { return pid_; }
    // The name of the slave side, to look at what is left in its input.
    std::string nazwa_terminala() const;

private:
    bool czytaj(int ms);
    int master_ = -1;
    pid_t pid_ = -1;
    int status_ = -2;
    std::string odczytane_;
};

// At the prompt of a `powloka_bash` session: a program run from the shell
// gets the terminal with echo and line editing.
void terminal_zdrowy(sesja_pty& s);

// Types `klawisze` at a fresh prompt, and checks that the report is on `n`.
void wpisz_i_sprawdz(sesja_pty& s, const std::string& klawisze, std::int32_t n);

// At the menu: K, any key at the farewell, and the program ends with status 0.
void zakoncz(sesja_pty& s);

// The same in a `powloka_bash` session, and then the shell ends with status 0.
void zakoncz_w_powloce(sesja_pty& s);
