// The program on a pseudo-terminal, alone or as a job of a shell, driven key by key.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <termios.h>
#include <unistd.h>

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
