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

// Bytes read past a sequence that did not decode; they are read again first.
std::string odlozone;

// One byte of the keyboard for the line editor, first those put back after a
// sequence that did not decode; no time limit, but a signal ends the wait.
// 1; 0 at the end of input or when the read failed (the failure kept as the
// read error); -1 when a signal came first.
int bajt_edytora(unsigned char& b)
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

char* zacheta_edytora(EditLine*) { return const_cast<char*>(zacheta_teraz); }

// One character in the locale's encoding. A sequence that does not decode
// stands as U+FFFD, which no number holds; the bytes after its first are read again.
int znak_edytora(EditLine* el, wchar_t* wynik)
{
    char bajty[MB_LEN_MAX];
    std::size_t n = 0;
    std::mbstate_t stan{};
    for (;;) {
        po_sygnale(el);
        unsigned char b;
        const int r = bajt_edytora(b);
        // A signal that came with the byte: the screen is put right before
        // libedit draws on it.
        po_sygnale(el);
        if (r < 0)
            continue;
        if (r == 0)
            return 0;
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
    const wchar_t* w = el_wgets(edytor, &ile);
    tryb_ustaw(tryb_edytora, tryb_edytora_z, nullptr);
    if (w == nullptr || ile <= 0)
        return platforma_blad_odczytu() != 0 ? odczyt::blad : odczyt::koniec;
    waska(w, ile, linia);
    do_historii(w, ile);
    return odczyt::dane;
}
