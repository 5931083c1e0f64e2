// What the line editor's setup (edytor_linii.cpp), its keys
// (edytor_klawisze.cpp), its reading (edytor_odczyt.cpp) and its screen
// (edytor_ekran.cpp) share; only these files know libedit.
#pragma once

#include <histedit.h>
#include <termios.h>

// Made at start-up where standard input and output are both a terminal.
extern EditLine* edytor;
extern HistoryW* historia;

// The editor's mode made from line mode `zwykly`, as libedit made its own
// from the line mode it found at start-up.
termios tryb_edytora_z(const termios& zwykly);

// Binds the program's keys in the mode that the user's settings chose.
void klawisze_edytora(EditLine* el);

// The prompt of the line being read (EL_PROMPT).
char* zacheta_edytora(EditLine* el);

// One character of the keyboard, in the locale's encoding (EL_GETCFN).
int znak_edytora(EditLine* el, wchar_t* wynik);

// What znak_edytora gives for a pasted character, bound to wklej in every key map;
// typed, it is put into the line as it is (a C1 control, U+0080).
inline constexpr wchar_t znak_wklejenia = 0x80;
// Puts the pasted character into the line, whatever mode the editor is in.
unsigned char wklej(EditLine* el, int c);

// Before a line is read: the screen is as libedit drew it, at the window's
// present size.
void ekran_znany(EditLine* el);

// Between two reads of a key: after a stop, the editor's mode again and the
// line drawn from the cursor's row; after a resize, drawn again where it
// stands. Nothing in the background.
void po_sygnale(EditLine* el);
