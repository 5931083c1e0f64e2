// The line editor's screen after a signal: after a stop the prompt and line
// drawn again where the shell left the cursor, after a resize where they stand.
#include "edytor_linii.h"
#include "tryby_terminala.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <unistd.h>

namespace {

// The program ran on after a stop since the screen was last drawn: the shell
// has had the terminal and the screen.
std::sig_atomic_t widziane_wznowienia = 0;
// The window changed its size since libedit last learnt it.
std::sig_atomic_t widziane_zmiany_rozmiaru = 0;

// A place on screen counted from the prompt's first column.
struct miejsce {
    int wiersz = 0;
    int kolumna = 0;
};

// One character `komorki` wide, `szerokosc` to a row, placed as libedit
// places it: one too wide for the row's rest goes whole to the next.
void postaw(miejsce& m, int komorki, int szerokosc)
{
    if (m.kolumna + komorki > szerokosc) {
        ++m.wiersz;
        m.kolumna = 0;
    }
    m.kolumna += komorki;
    if (m.kolumna >= szerokosc) {
        ++m.wiersz;
        m.kolumna = 0;
    }
}

// `c` as libedit shows it: a Tab as blanks to the next multiple of 8; a
// control as ^X and what cannot be printed as \U+XXXX, each cell by itself.
void pokaz(miejsce& m, wchar_t c, int szerokosc)
{
    const wint_t z = static_cast<wint_t>(c);
    int komorki = c > 0xffff ? 8 : 7;
    if (c == L'\t') {
        do
            postaw(m, 1, szerokosc);
        while (m.kolumna % 8 != 0);
        return;
    }
    if (c < 0x100 && std::iswcntrl(z)) {
        komorki = 2;
    } else if (std::iswprint(z)) {
        postaw(m, std::max(wcwidth(c), 0), szerokosc);
        return;
    }
    for (int i = 0; i < komorki; ++i)
        postaw(m, 1, szerokosc);
}

// The cells from the prompt's first column to the cursor, as libedit drew
// them `szerokosc` to a row.
int komorki_do_kursora(EditLine* el, int szerokosc)
{
    miejsce m;
    for (const char* z = zacheta_edytora(el); *z != '\0'; ++z)
        pokaz(m, static_cast<unsigned char>(*z), szerokosc);
    const LineInfoW* linia = el_wline(el);
    for (const wchar_t* c = linia->buffer; c < linia->cursor; ++c)
        pokaz(m, *c, szerokosc);
    return m.wiersz * szerokosc + m.kolumna;
}

// libedit learns the window's new width and draws the prompt and line again
// from the prompt's first column (it takes the cursor to be there). The
// terminal has rewrapped the rows to the new width with the cursor at the
// same cell of the line: that many whole rows below the prompt's first.
void po_zmianie_rozmiaru(EditLine* el)
{
    int stara = 0;
    int nowa = 0;
    el_get(el, EL_GETTC, "co", &stara);
    el_resize(el);
    el_get(el, EL_GETTC, "co", &nowa);
    if (stara <= 0 || nowa <= 0)
        return;
    const int komorki = komorki_do_kursora(el, stara);
    // At a row's end a terminal holds the cursor past the last column or at
    // the next row's start; after a blank it is on the next row either way.
    if (komorki % nowa == 0)
        std::fputc(' ', stdout);
    std::fputc('\r', stdout);
    for (int i = komorki / nowa; i > 0; --i)
        el_set(el, EL_ECHOTC, "-s", "up", static_cast<const char*>(nullptr));
    // The rows as the terminal rewrapped them may differ from libedit's new
    // ones (a Tab's blanks): they go before the line is drawn.
    el_set(el, EL_ECHOTC, "-s", "cd", static_cast<const char*>(nullptr));
    el_set(el, EL_REFRESH);
}

}  // namespace

void po_sygnale(EditLine* el)
{
    const std::sig_atomic_t wznowienia = tryby_wznowienia();
    const std::sig_atomic_t zmiany = tryby_zmiany_rozmiaru();
    const bool wznowiony = wznowienia != widziane_wznowienia;
    if ((!wznowiony && zmiany == widziane_zmiany_rozmiaru) ||
        tcgetpgrp(STDIN_FILENO) != getpgrp())
        return;
    widziane_wznowienia = wznowienia;
    widziane_zmiany_rozmiaru = zmiany;
    if (!wznowiony) {
        po_zmianie_rozmiaru(el);
        return;
    }
    tryb_ustaw(tryb_edytora, tryb_edytora_z, nullptr);
    el_resize(el);
    std::fputc('\r', stdout);
    el_set(el, EL_REFRESH);
}

void ekran_znany(EditLine* el)
{
    widziane_wznowienia = tryby_wznowienia();
    if (tryby_zmiany_rozmiaru() != widziane_zmiany_rozmiaru) {
        widziane_zmiany_rozmiaru = tryby_zmiany_rozmiaru();
        el_resize(el);
    }
}
