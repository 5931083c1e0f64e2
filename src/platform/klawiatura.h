// The keyboard's bytes on POSIX, one reader for the menu's keys and the line
// editor: first those put back, then those the stream read ahead, then the
// terminal's, one at a time. A terminal's bracketed paste comes between two
// markers (ESC [ 200 ~ and ESC [ 201 ~), which are taken here.
#pragma once

// What klawiatura_bajt returns besides a byte (0-255) and klawisz_blad.
inline constexpr int bajt_koniec = -1;             // the end of input
inline constexpr int bajt_brak = -2;               // nothing within the time limit
inline constexpr int bajt_przerwany = -6;          // a signal came first
inline constexpr int bajt_koniec_wklejenia = -7;   // a paste's end marker

// The next byte, waiting at most `limit_ms` when it is not negative. With
// `przerwij`, a signal that interrupts the wait ends it (bajt_przerwany).
// A CR LF pasted is one line end, the CR.
int klawiatura_bajt(int limit_ms, bool przerwij = false);

// The bytes read now are pasted: a paste's start marker has come, its end
// marker not yet.
bool klawiatura_wkleja();

// `bajt`, read last, is read again next.
void klawiatura_oddaj(int bajt);
