#include "analiza.h"
#include "lista.h"
#include "wspolne.h"

#include <cmath>

std::int32_t ilosc = 0;
std::int32_t dzielniki[max_dzielnikow];

namespace {

std::int32_t granica = 0;
std::int32_t czynnik_spr = 0;

// Trial division up to the square root; each divisor found brings its partner.
void szukaj_dzielnikow()
{
    ilosc = 0;
    granica = liczba >= 0 ? static_cast<std::int32_t>(std::sqrt(static_cast<double>(liczba))) : 0;
    for (std::int32_t i = 1; i <= granica; ++i) {
        czynnik_spr = liczba / i;
        if (i * czynnik_spr != liczba)
            continue;
        dzielniki[ilosc++] = i;
        if (i != czynnik_spr)
            dzielniki[ilosc++] = czynnik_spr;
    }
}

}  // namespace

void sekcja_dzielnikow(std::ostream& wy)
{
    szukaj_dzielnikow();
    wy << "Liczba: " << liczba << "       Ilosc dzielnikow: " << ilosc << koniec_linii
       << koniec_linii << "Dzielniki: ";
    wypisz_liste(wy, dzielniki, ilosc, 8, 1);
}
