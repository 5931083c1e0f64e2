#include "dialog.h"

#include "analiza.h"
#include "odczyt_liczby.h"
#include "platforma.h"
#include "wspolne.h"

#include <cstdint>

std::int32_t liczba = 0;
std::uint16_t znak = 'x';

namespace {

constexpr const char* zacheta = "Podaj liczbe: ";
constexpr const char* menu =
    "N - nastepna liczba    K - koniec programu   C - nastepna liczba i czyszczenie ekranu";
constexpr const char* pozegnanie = "Koniec programu. Wcisnij dowolny klawisz...";

// N, C or K in either case; the end of input counts as K.
bool wybor_menu(int kod)
{
    switch (kod) {
    case 'n': case 'N': case 'k': case 'K': case 'c': case 'C':
        return true;
    default:
        return kod < 0;
    }
}

// One key from the keyboard, or one character of the input stream; -1 when none can come.
int nastepny_klawisz(std::istream& we, tryb_konsoli konsola)
{
    if (konsola.klawiatura)
        return platforma_klawisz();
    const int c = we.get();
    return c == std::istream::traits_type::eof() ? -1 : c;
}

// Waits, with everything written so far on screen, for a key that `przyjmij`
// takes. Output goes out before key mode goes on: a write that fails there
// (SIGPIPE) must not leave the terminal without echo.
int czekaj_na_klawisz(std::istream& we, std::ostream& wy, tryb_konsoli konsola,
                      bool (*przyjmij)(int kod))
{
    wy.flush();
    if (konsola.klawiatura)
        platforma_tryb_klawisza(true);
    int kod;
    do
        kod = nastepny_klawisz(we, konsola);
    while (!przyjmij(kod));
    if (konsola.klawiatura)
        platforma_tryb_klawisza(false);
    return kod;
}

bool dowolny(int) { return true; }

// Reads until a number is read; false at the end of input.
bool zapytaj_o_liczbe(std::istream& we, std::ostream& wy)
{
    for (;;) {
        wy << zacheta;
        wy.flush();
        switch (czytaj_liczbe(we, liczba)) {
        case odczyt::liczba:
            return true;
        case odczyt::koniec:
            return false;
        case odczyt::nie_liczba:
            wy << "To nie jest liczba calkowita." << koniec_linii;
            break;
        case odczyt::poza_zakresem:
            wy << "Liczba poza zakresem od -2147483648 do 2147483647." << koniec_linii;
            break;
        }
    }
}

void menu_po_raporcie(std::istream& we, std::ostream& wy, tryb_konsoli konsola)
{
    wy << koniec_linii << koniec_linii << menu;
    const int kod = czekaj_na_klawisz(we, wy, konsola, wybor_menu);
    znak = kod < 0 ? 'K' : static_cast<std::uint16_t>(kod);
}

void pozegnaj(std::istream& we, std::ostream& wy, tryb_konsoli konsola)
{
    wy << pozegnanie;
    czekaj_na_klawisz(we, wy, konsola, dowolny);
    wy << koniec_linii;
    wy.flush();
}

}  // namespace

int dialog(std::istream& we, std::ostream& wy, tryb_konsoli konsola)
{
    bool dalej = true;
    while (dalej) {
        if (!zapytaj_o_liczbe(we, wy)) {
            wy << koniec_linii << koniec_linii;
            break;
        }
        sekcja_dzielnikow(wy);
        sekcja_czynnikow(wy);
        menu_po_raporcie(we, wy, konsola);
        if (znak == 'K' || znak == 'k')
            dalej = false;
        wy << koniec_linii << koniec_linii;
        if ((znak == 'C' || znak == 'c') && konsola.ekran)
            platforma_czysc_ekran(wy);
    }
    pozegnaj(we, wy, konsola);
    return 0;
}
