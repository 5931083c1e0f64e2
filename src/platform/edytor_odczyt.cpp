// Reading one line in the line editor: the keyboard's bytes as characters,
// the history of this run.
#include "platforma.h"

#include "edytor_linii.h"
#include "klawiatura.h"
#include "tryby_terminala.h"
#include "wejscie.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <string>

namespace {

const char* zacheta_teraz = "";

// A pasted character that waits for wklej to put it into the line.
wchar_t wklejony = 0;

// libedit has set its own mode for the line being read, made from the line
// mode it knew at start-up and with the keys it keeps: the program's, made
// from line mode as last read (a stty run while stopped), goes over it.
bool tryb_libedit = false;

// The keyboard gave no more characters (its end, or a failed read) during
// the line being read.
bool koniec_klawiatury = false;

// Only ASCII matters to the number rule; any other character stands as '?'.
void waska(const wchar_t* w, int ile, std::string& linia)
{
    linia.clear();
    for (int i = 0; i < ile && w[i] != L'\n'; ++i)
        linia += w[i] >= 0 && w[i] < 0x80 ? static_cast<char>(w[i]) : '?';
}

void do_historii(const wchar_t* w, int ile)
{
    std::wstring wpis(w, static_cast<std::size_t>(ile));
    if (!wpis.empty() && wpis.back() == L'\n')
        wpis.pop_back();
    HistEventW zdarzenie;
    if (!wpis.empty())
        history_w(historia, &zdarzenie, H_ENTER, wpis.c_str());
}

}  // namespace

char* zacheta_edytora(EditLine*) { return const_cast<char*>(zacheta_teraz); }

unsigned char wklej(EditLine* el, int c)
{
    const wchar_t tekst[] = {wklejony != 0 ? wklejony : static_cast<wchar_t>(c), L'\0'};
    wklejony = 0;
    el_winsertstr(el, tekst);
    return CC_REFRESH;
}

// One character in the locale's encoding. A sequence that does not decode
// stands as U+FFFD, which no number holds; the bytes after its first are read
// again. A pasted character comes as znak_wklejenia, whatever its key would
// do, and a pasted line end as ^J, which ends the line.
int znak_edytora(EditLine* el, wchar_t* wynik)
{
    char bajty[MB_LEN_MAX];
    std::size_t n = 0;
    std::mbstate_t stan{};
    if (tryb_libedit) {
        tryb_libedit = false;
        tryb_ustaw(tryb_edytora, tryb_edytora_z, nullptr);
    }
    for (;;) {
        po_sygnale(el);
        const int b = klawiatura_bajt(-1, true);
        // A signal that came with the byte: the screen is put right before
        // libedit draws on it.
        po_sygnale(el);
        if (b == bajt_przerwany || b == bajt_koniec_wklejenia)
            continue;
        if (b < 0) {
            koniec_klawiatury = true;
            return 0;
        }
        const bool wklejone = klawiatura_wkleja();
        if (wklejone && n == 0 && (b == '\r' || b == '\n')) {
            *wynik = L'\n';
            return 1;
        }
        bajty[n++] = static_cast<char>(b);
        const std::size_t ile = std::mbrtowc(wynik, &bajty[n - 1], 1, &stan);
        if (ile == static_cast<std::size_t>(-2) && n < sizeof bajty)
            continue;
        if (ile == static_cast<std::size_t>(-1) || ile == static_cast<std::size_t>(-2)) {
            *wynik = 0xfffd;
            while (n > 1)
                klawiatura_oddaj(static_cast<unsigned char>(bajty[--n]));
        }
        if (!wklejone)
            return 1;
        n = 0;
        stan = std::mbstate_t{};
        if (*wynik == 0)  // no line holds a NUL
            continue;
        wklejony = *wynik;
        *wynik = znak_wklejenia;
        return 1;
    }
}

odczyt platforma_czytaj_linie(const char* zacheta_linii, std::string& linia)
{
    zacheta_teraz = zacheta_linii;
    int ile = 0;
    ekran_znany(edytor);
    tryb_ustaw(tryb_edytora, tryb_edytora_z, nullptr);
    tryb_libedit = true;
    koniec_klawiatury = false;
    const wchar_t* w = el_wgets(edytor, &ile);
    const int blad_libedit = errno;
    tryb_ustaw(tryb_edytora, tryb_edytora_z, nullptr);
    // libedit gives a line up as at the end of input (-1) also when it
    // cannot set the terminal, which fails where it can never be ours (EIO,
    // continued in an orphaned group): a failed read, not the end.
    if (ile < 0 && !koniec_klawiatury)
        wejscie_blad(blad_libedit);
    if (w == nullptr || ile <= 0)
        return platforma_blad_odczytu() != 0 ? odczyt::blad : odczyt::koniec;
    waska(w, ile, linia);
    do_historii(w, ile);
    return odczyt::dane;
}
