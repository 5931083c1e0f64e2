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

// Where libedit drew the prompt and line `stara` to a row, and where the
// terminal has them once it rewrapped them `nowa` to a row. A terminal joins
// only the rows it wrapped itself: libedit writes no blanks at a row's end,
// so a Tab whose blanks reach the row's last cell ends a line of the
// terminal's, and the next row starts one that is rewrapped by itself.
class uklad {
public:
    uklad(int stara, int nowa) : stara_(stara), nowa_(nowa) {}

    // `c` as libedit shows it: a Tab as blanks to the next multiple of 8; a
    // control as ^X and what cannot be printed as \U+XXXX, each cell by itself.
    void pokaz(wchar_t c)
    {
        const wint_t z = static_cast<wint_t>(c);
        int komorki = c > 0xffff ? 8 : 7;
        if (c == L'\t') {
            do
                postaw(1, false);
            while (kolumna_ % 8 != 0);
            return;
        }
        if (c < 0x100 && std::iswcntrl(z)) {
            komorki = 2;
        } else if (std::iswprint(z)) {
            postaw(std::max(wcwidth(c), 0), true);
            return;
        }
        for (int i = 0; i < komorki; ++i)
            postaw(1, true);
    }

    // The cells before the cursor in its line of the terminal, and the rows
    // of the lines before it, `nowa` to a row.
    int komorki() const { return (wiersz_ - poczatek_) * stara_ + kolumna_; }
    int wiersze_przed() const { return wiersze_przed_; }

private:
    // One character `komorki` wide, placed as libedit places it: one too wide
    // for the row's rest goes whole to the next.
    void postaw(int komorki, bool zapisany)
    {
        if (kolumna_ + komorki > stara_)
            nastepny_wiersz(true);
        kolumna_ += komorki;
        if (zapisany)
            zapisane_ = kolumna_;
        if (kolumna_ >= stara_)
            nastepny_wiersz(zapisany);
    }

    void nastepny_wiersz(bool zawiniety)
    {
        if (!zawiniety) {
            const int dlugosc = (wiersz_ - poczatek_) * stara_ + zapisane_;
            wiersze_przed_ += std::max(1, (dlugosc + nowa_ - 1) / nowa_);
            poczatek_ = wiersz_ + 1;
        }
        ++wiersz_;
        kolumna_ = 0;
        zapisane_ = 0;
    }

    int stara_;
    int nowa_;
    int wiersz_ = 0;
    int kolumna_ = 0;
    int zapisane_ = 0;       // the present row's cells up to its last one written
    int poczatek_ = 0;       // the row where the terminal's present line starts
    int wiersze_przed_ = 0;  // the rows of the lines before it, rewrapped
};

// The prompt and line up to the cursor, as libedit drew them.
void do_kursora(EditLine* el, uklad& u)
{
    for (const char* z = zacheta_edytora(el); *z != '\0'; ++z)
        u.pokaz(static_cast<unsigned char>(*z));
    const LineInfoW* linia = el_wline(el);
    for (const wchar_t* c = linia->buffer; c < linia->cursor; ++c)
        u.pokaz(*c);
}

void echotc(EditLine* el, const char* polecenie, const char* argument = nullptr)
{
    el_set(el, EL_ECHOTC, "-s", polecenie, argument, static_cast<const char*>(nullptr));
}

// From the prompt's first column to the end of the screen. tmux takes a
// screen erased from its top left corner into its history, where a wider
// window brings it back: from the row below, and this row by itself.
void wymaz_od_zachety(EditLine* el)
{
    if (el_set(el, EL_ECHOTC, "-s", "sc", static_cast<const char*>(nullptr)) != 0) {
        echotc(el, "cd");
        return;
    }
    echotc(el, "DO", "1");
    echotc(el, "cd");
    echotc(el, "rc");
    echotc(el, "ce");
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
    uklad u(stara, nowa);
    do_kursora(el, u);
    const int komorki = u.komorki();
    // At a row's end a terminal holds the cursor past the last column or at
    // the next row's start; after a blank it is on the next row either way.
    if (komorki % nowa == 0)
        std::fputc(' ', stdout);
    std::fputc('\r', stdout);
    for (int i = u.wiersze_przed() + komorki / nowa; i > 0; --i)
        echotc(el, "up");
    // The rows as the terminal rewrapped them may differ from libedit's new
    // ones (a Tab's blanks): they go before the line is drawn.
    wymaz_od_zachety(el);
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
