#include "analiza.h"
#include "arytmetyka.h"
#include "lista.h"
#include "rozklad.h"
#include "wspolne.h"

#include <algorithm>

std::int32_t ilosc = 0;
calkowita dzielniki[max_dzielnikow];

namespace {

calkowita granica = 0;
calkowita czynnik_spr = 0;

// The divisors up to `granica`, unordered; at most half of all, the root
// of a square with them.
calkowita male[max_dzielnikow / 2 + 1];
std::int32_t ile_malych = 0;

// Multiplies each divisor found so far by p, p^2 ... p^wykladnik, keeping the
// products up to `granica` (a divisor of one that is larger is larger too).
// Each product divides `liczba`, so it cannot overflow.
void dolacz_potegi(calkowita p, std::int32_t wykladnik)
{
    const std::int32_t dotad = ile_malych;
    for (std::int32_t i = 0; i < dotad; ++i) {
        calkowita d = male[i];
        for (std::int32_t k = 0; k < wykladnik; ++k) {
            d *= p;
            if (d > granica)
                break;
            male[ile_malych++] = d;
        }
    }
}

// The divisors up to the square root from the factorisation, each prime with
// its exponent in turn; then each one in ascending order with its partner
// (the root alone), the order in which a search from 1 upwards finds them.
void szukaj_dzielnikow()
{
    ilosc = 0;
    if (liczba <= 0)
        return;  // no divisors are listed for 0 and negative numbers
    rozloz_liczbe();
    granica = static_cast<calkowita>(pierwiastek_calkowity(static_cast<std::uint64_t>(liczba)));
    male[0] = 1;
    ile_malych = 1;
    for (std::int32_t i = 0, j = 0; i < ilosc_czynnikow; i = j) {
        while (j < ilosc_czynnikow && dz_p[j] == dz_p[i])
            ++j;
        dolacz_potegi(dz_p[i], j - i);
    }
    std::sort(male, male + ile_malych);
    for (std::int32_t i = 0; i < ile_malych; ++i) {
        dzielniki[ilosc++] = male[i];
        czynnik_spr = liczba / male[i];
        if (czynnik_spr != male[i])
            dzielniki[ilosc++] = czynnik_spr;
    }
}

}  // namespace

void sekcja_dzielnikow(std::ostream& wy)
{
    szukaj_dzielnikow();
    tekst_raportu t(wy);
    t.tekst("Liczba: ");
    t.liczba(liczba);
    t.tekst("       Ilosc dzielnikow: ");
    t.liczba(ilosc);
    t.koniec_linii();
    t.koniec_linii();
    t.tekst("Dzielniki: ");
    t.lista(dzielniki, ilosc, dzielniki_w_wierszu, konce_linii_dzielnikow);
}
