// Everything that differs between systems: the keyboard, the screen, files and
// the program's folder. One source file per system, in src/platform/, implements it.
#pragma once

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

// Standard input is a keyboard (a key can be read without Enter).
bool platforma_klawiatura();

// Standard output is a screen that can be cleared.
bool platforma_ekran();

// The program has a console window of its own, which closes when it ends
// (a program started by a double-click on Windows).
bool platforma_wlasne_okno();

// An argument that asks for the help in this system's own way ("/?" on Windows).
bool platforma_pytanie_o_pomoc(std::string_view argument);

// The help's paragraphs that differ between systems, each ending in a line
// end: where the table is looked for, and where to read more.
struct pomoc_systemu {
    const char* miejsca_tablicy;
    const char* wiecej;
};
pomoc_systemu platforma_pomoc();

// Sets up what the keyboard needs for the whole run (signal handling on POSIX).
void platforma_start();

// Switches the keyboard to single keys without echo, and back. Keys are read
// only between the two; line input in between stays line-edited and echoed.
// `wiersz` is the line on screen that awaits the key: when the program runs
// on after a stop, it is written again. It must outlive key mode.
void platforma_tryb_klawisza(bool wlaczony, const char* wiersz = nullptr);

// Sets up line editing at the prompt where standard input and output are both
// a terminal, with the history of this run; false where lines are read as they
// come (a pipe, a file, a terminal whose user turned editing off, or the
// Windows console, which edits lines itself).
bool platforma_edytor_start();

// What a read of standard input came to: data, its end, or an error, whose
// reason platforma_blad_odczytu tells.
enum class odczyt { dane, koniec, blad };

// Reads one line in the editor, with `zacheta` shown before it; the line comes
// without its end. The end of input is Ctrl-D on an empty line. The
// keyboard stays in the editor's mode, which echoes nothing typed ahead, until
// platforma_tryb_klawisza switches it.
odczyt platforma_czytaj_linie(const char* zacheta, std::string& linia);

// `zacheta` is on screen while a line is read from the stream in the
// terminal's own line mode: after a stop it is written again (the terminal
// drops a half-typed line at Ctrl-Z). Null once the line is read.
void platforma_zacheta_linii(const char* zacheta);

// Standard input as a stream, for lines read as they come. It is the one
// reader of standard input: platforma_klawisz takes first what it holds
// already. A read that fails ends it as its end does.
std::istream& platforma_wejscie();

// How many times the program had run on after a stop when the read began
// that brought the bytes platforma_wejscie holds now (0 where nothing stops
// it): a stop between two bytes of a line shows as a change.
long platforma_wznowienia_wejscia();

// The reason (an errno value) of the first read of standard input that
// failed, or 0 when none did.
int platforma_blad_odczytu();

// What platforma_klawisz returns when the read failed.
inline constexpr int klawisz_blad = -4;
// What platforma_klawisz returns when the next bytes are pasted (a terminal's
// bracketed paste) rather than typed: platforma_wklejony reads them.
inline constexpr int klawisz_wklejenie = -5;

// Waits for one whole key press. Returns its code when it is a single ASCII
// character, 0 for any other key (cursor and function keys, Esc, non-ASCII),
// -1 when no key can come any more (terminal closed) or the terminal's
// end-of-input key (Ctrl-D) is pressed, klawisz_blad when the read failed,
// and klawisz_wklejenie for a paste.
int platforma_klawisz();

// The next pasted byte, taken with `wez` or else left to be read again; -1
// once the paste has ended (its end marker read) or no byte can come.
int platforma_wklejony(bool wez);

// Clears the screen and its scrollback and puts the cursor top left.
void platforma_czysc_ekran(std::ostream& wy);

// What a place held for a file to be read: nothing to read (missing, or a
// folder, a pipe or a device, which could block or never end), a regular file
// now open, or one that is there but could not be opened.
enum class otwarcie { brak, otwarty, blad };

// Opens the regular file at `sciezka` (in UTF-8) for reading, in binary mode,
// into `plik`, which stays null unless the result is otwarty. What the place
// holds is looked at before anything is opened.
otwarcie platforma_otworz(const std::string& sciezka, std::FILE*& plik);

// The folder that holds the running program, in UTF-8 with a trailing
// separator, or "" when it cannot be found.
std::string platforma_katalog_programu();
