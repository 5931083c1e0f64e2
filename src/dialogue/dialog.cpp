#include "dialog.h"

#include "analiza.h"
#include "odczyt_liczby.h"
#include "platforma.h"
#include "regula_liczby.h"
#include "wspolne.h"
#include "zapis.h"

#include <cstdint>

calkowita liczba = 0;
std::uint16_t znak = 'x';

namespace {

constexpr const char* zacheta = "Podaj liczbe: ";
constexpr const char* menu =
    "N - nastepna liczba    K - koniec programu   C - nastepna liczba i czyszczenie ekranu";
constexpr const char* pozegnanie = "Koniec programu. Wcisnij dowolny klawisz...";

// N, C or K in either case; the end of input (Ctrl-D on a terminal) counts as K.
bool wybor_menu(int kod)
{
    switch (kod) {
    case 'n': case 'N': case 'k': case 'K': case 'c': case 'C':
        return true;
    default:
        return kod < 0;
    }
}

// A paste at the menu is read as a pipe's bytes are: N, C and K are keys, a
// digit or a sign starts the next number and stands for N (it stays for the
// prompt), any other byte is skipped. 0 when the paste ends without a key.
int klawisz_menu_z_wklejenia()
{
    for (int b; (b = platforma_wklejony(false)) >= 0;) {
        if (zaczyna_liczbe(static_cast<char>(b)))
            return 'N';
        platforma_wklejony(true);
        if (wybor_menu(b))
            return b;
    }
    return 0;
}

// At the farewell a paste is one key: all of it is read.
int cale_wklejenie()
{
    while (platforma_wklejony(true) >= 0) {
    }
    return 0;
}

// Waits, with everything written so far on screen, for a key that `przyjmij`
// takes, a paste made a key by `z_wklejenia`; `wiersz`, the last line
// written, is what awaits it. Output goes out
// before key mode goes on: a write that fails there (SIGPIPE) must not leave
// the terminal without echo. Output that cannot be written ends the wait at
// once, as the end of input does, with the keyboard in line mode: the line
// editor's mode stays on after a line is read, until a wait switches it.
int czekaj_na_klawisz(wejscie& z, bool (*przyjmij)(int kod), int (*z_wklejenia)(),
                      const char* wiersz)
{
    if (!wyjscie_zapisane(z.wy)) {
        if (z.konsola.klawiatura)
            platforma_tryb_klawisza(false);
        return -1;
    }
    if (z.konsola.klawiatura)
        platforma_tryb_klawisza(true, wiersz);
    int kod;
    do {
        kod = czytaj_klawisz(z);
        if (kod == klawisz_wklejenie)
            kod = z_wklejenia();
    } while (!przyjmij(kod));
    if (z.konsola.klawiatura)
        platforma_tryb_klawisza(false);
    return kod;
}

bool dowolny(int) { return true; }

bool odczyt_zawiodl() { return platforma_blad_odczytu() != 0; }

// A read that failed ends the dialogue at once, with the keyboard in line
// mode and the line left open ended; the caller tells why.
int po_bledzie_odczytu(wejscie& z)
{
    if (z.konsola.klawiatura)
        platforma_tryb_klawisza(false);
    z.wy << koniec_linii;
    z.wy.flush();
    return 1;
}

// Reads until a number is read; false at the end of input.
bool zapytaj_o_liczbe(wejscie& z)
{
    ocena_liczby ocena;
    while (czytaj_liczbe(z, zacheta, ocena, liczba)) {
        if (ocena == ocena_liczby::liczba)
            return true;
        z.wy << opis_oceny(ocena) << koniec_linii;
    }
    return false;
}

void menu_po_raporcie(wejscie& z)
{
    z.wy << koniec_linii << koniec_linii << menu;
    const int kod = czekaj_na_klawisz(z, wybor_menu, klawisz_menu_z_wklejenia, menu);
    znak = kod < 0 ? 'K' : static_cast<std::uint16_t>(kod);
}

int pozegnaj(wejscie& z)
{
    z.wy << pozegnanie;
    czekaj_na_klawisz(z, dowolny, cale_wklejenie, pozegnanie);
    if (odczyt_zawiodl())
        return po_bledzie_odczytu(z);
    z.wy << koniec_linii;
    z.wy.flush();
    return 0;
}

}  // namespace

int dialog(std::istream& we, std::ostream& wy, tryb_konsoli konsola)
{
    wejscie z{we, wy, konsola, {}};
    bool dalej = true;
    while (dalej) {
        if (!zapytaj_o_liczbe(z)) {
            if (odczyt_zawiodl())
                return po_bledzie_odczytu(z);
            wy << koniec_linii << koniec_linii;
            break;
        }
        sekcja_dzielnikow(wy);
        sekcja_czynnikow(wy);
        menu_po_raporcie(z);
        if (odczyt_zawiodl())
            return po_bledzie_odczytu(z);
        if (znak == 'K' || znak == 'k')
            dalej = false;
        wy << koniec_linii << koniec_linii;
        if ((znak == 'C' || znak == 'c') && konsola.ekran)
            platforma_czysc_ekran(wy);
    }
    return pozegnaj(z);
}
