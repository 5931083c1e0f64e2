/*
 * Gathers report text in a fixed buffer and passes it to the stream in larger pieces. Each append
 * first empties the buffer if its piece might not fit, which keeps the output in order. With
 * splukiwanie_linii set, every line end also flushes.
 */
#include "lista.h"

#include "wspolne.h"

#include <charconv>
#include <cstring>

bool splukiwanie_linii = true;

namespace {

// The longest number: a sign and 19 digits.
constexpr std::size_t najdluzsza_liczba = 20;

}  // namespace

void tekst_raportu::wypisz()
{
    wy.write(znaki, static_cast<std::streamsize>(dlugosc));
    dlugosc = 0;
}

void tekst_raportu::tekst(const char* t)
{
    const std::size_t n = std::strlen(t);
    if (dlugosc + n > sizeof znaki)
        wypisz();
    // Such a text failed the check above too, so the buffer is empty and nothing is overtaken.
    if (n > sizeof znaki) {
        wy.write(t, static_cast<std::streamsize>(n));
        return;
    }
    std::memcpy(znaki + dlugosc, t, n);
    dlugosc += n;
}

void tekst_raportu::liczba(calkowita n)
{
    if (dlugosc + najdluzsza_liczba > sizeof znaki)
        wypisz();
    dlugosc = static_cast<std::size_t>(std::to_chars(znaki + dlugosc, znaki + sizeof znaki, n).ptr - znaki);
}

void tekst_raportu::koniec_linii()
{
    if (dlugosc + 1 > sizeof znaki)
        wypisz();
    znaki[dlugosc++] = '\n';
    if (splukiwanie_linii) {
        wypisz();
        wy.flush();
    }
}

void tekst_raportu::lista(const calkowita* pozycje, std::int32_t ile, int w_wierszu,
                          int konce_linii)
{
    for (std::int32_t i = 1; i <= ile; ++i) {
        liczba(pozycje[i - 1]);
        tekst(i == ile ? ". " : ", ");
        // The last item breaks the line too when it fills a row: 10 items at 5 a row break after 5
        // and 10.
        if (i % w_wierszu == 0) {
            for (int k = 0; k < konce_linii; ++k)
                koniec_linii();
            tekst(wciecie);
        }
    }
}

void wypisz_liste(std::ostream& wy, const calkowita* pozycje, std::int32_t ile,
                  int w_wierszu, int konce_linii)
{
    tekst_raportu t(wy);
    t.lista(pozycje, ile, w_wierszu, konce_linii);
}
