// The terminal's modes on POSIX, owned by the program's signal handlers:
// whatever stops, continues or ends the program, the terminal is left in the
// right mode. A mode is changed only while the program's process group owns
// the terminal; a shell puts its own modes back when it takes it.
#pragma once

#include <csignal>
#include <termios.h>

// Line mode is the terminal as the shell handed it over; the program applies
// it only on its way out of another mode. A new mode is one more value here.
// The line editor's mode is the editor's own: it writes what is typed.
// Another's is the terminal as a library left it, which the program does not
// know: it is line mode whenever the program sets it itself.
enum tryb_terminala : int { tryb_zwykly, tryb_klawisza, tryb_edytora, tryb_obcy, liczba_trybow };

// Installs the handlers; a signal the shell made us ignore stays ignored.
// Whatever ends the program (every signal that can be caught and ends it by
// default) puts line mode back first, then ends it as without the handler.
// Standard input must be a terminal.
void tryby_start();

// Runs `zmiana`, which may set the terminal as it likes, once the terminal is
// ours: a job in the background stops until it is brought to the foreground,
// and stays killable meanwhile. Line mode is read before and put back after
// it; meanwhile signals end and stop the program as anywhere, with line mode
// back, and after a stop `zmiana` goes on in line mode (re-read: a stty run
// meanwhile holds). False when the terminal can never be ours (an orphaned
// process group), else what `zmiana` returns.
bool tryby_na_pierwszym_planie(bool (*zmiana)());

// Makes `tryb` the program's mode, with the settings `z_zwyklych` makes from
// line mode's (read from the terminal now, when leaving line mode: in the
// foreground, where a job in the background waits stopped; never read where
// the terminal can never be ours, and then nothing changes).
// `wiersz`, if not null, is the line on screen that waits in this mode: after
// the program is continued it is written again (it must outlive the mode).
void tryb_ustaw(tryb_terminala tryb, termios (*z_zwyklych)(const termios&), const char* wiersz);

// Back to line mode.
void tryb_zwykly_przywroc();

// `wiersz`, if not null, is the line on screen that waits in line mode: after
// the program is continued in the foreground it is written again (it must
// outlive the wait). Null when nothing waits.
void tryb_zwykly_wiersz(const char* wiersz);

// From now on the modes that read keys ask the terminal for bracketed paste,
// and line mode turns it off.
void tryby_wklejanie();

// Line mode's settings, as last read from the terminal.
const termios& tryb_zwykly_ustawienia();

// Grows by one each time the program runs on after a stop (SIGCONT), not
// after a Ctrl-Z that stopped nothing (an orphaned process group ignores it).
// By then the handler has applied the present mode again; a mode that draws
// its own screen (a line editor) compares this with the value it saw and
// redraws. Safe to read anywhere, in a handler too.
std::sig_atomic_t tryby_wznowienia();

// Grows by one each time the window changes its size (SIGWINCH), which also
// interrupts a read of the keyboard. As safe as tryby_wznowienia.
std::sig_atomic_t tryby_zmiany_rozmiaru();
