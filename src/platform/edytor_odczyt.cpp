// Reading one line in the line editor: the keyboard's bytes as characters,
// the history of this run.
#include "platforma.h"

#include "edytor_linii.h"
#include "tryby_terminala.h"
#include "wejscie.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <string>
#include <unistd.h>

namespace {

const char* zacheta_teraz = "";

// libedit has set its own mode for the line being read, made from the line
// mode it knew at start-up and with the keys it keeps: the program's, made
// from line mode as last read (a stty run while stopped), goes over it.
bool tryb_libedit = false;

// The keyboard gave no more characters (its end, or a failed read) during
// the line being read.
bool koniec_klawiatury = false;

// Bytes read past a sequence that did not decode; they are read again first.
std::string odlozone;

// One byte of the keyboard: 1; 0 at the end of input or when the read failed
// (the failure kept as the read error); -1 when a signal came first.
int bajt(unsigned char& b)
{
    if (!odlozone.empty()) {
        b = static_cast<unsigned char>(odlozone[0]);
        odlozone.erase(0, 1);
        return 1;
    }
    const ssize_t n = read(STDIN_FILENO, &b, 1);
    if (n == 1)
        return 1;
    if (n < 0 && errno == EINTR)
        return -1;
    if (n < 0)
        wejscie_blad(errno);
    return 0;
}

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

char* zacheta(EditLine*) { return const_cast<char*>(zacheta_teraz); }

// One character in the locale's encoding. A sequence that does not decode
// stands as U+FFFD, which no number holds; the bytes after its first are read again.
int znak(EditLine* el, wchar_t* wynik)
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
        unsigned char b;
        const int r = bajt(b);
        // A signal that came with the byte: the screen is put right before
        // libedit draws on it.
        po_sygnale(el);
        if (r < 0)
            continue;
        if (r == 0) {
            koniec_klawiatury = true;
            return 0;
        }
        bajty[n++] = static_cast<char>(b);
        const std::size_t ile = std::mbrtowc(wynik, &bajty[n - 1], 1, &stan);
        if (ile == static_cast<std::size_t>(-2) && n < sizeof bajty)
            continue;
        if (ile == static_cast<std::size_t>(-1) || ile == static_cast<std::size_t>(-2)) {
            *wynik = 0xfffd;
            odlozone.insert(0, bajty + 1, n - 1);
        }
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
