#include "analiza.h"
#include "lista.h"
#include "rozklad.h"
#include "wspolne.h"

#include <algorithm>
#include <cmath>

std::int32_t ilosc = 0;
std::int32_t dzielniki[max_dzielnikow];

namespace {

std::int32_t granica = 0;
std::int32_t czynnik_spr = 0;

// The divisors up to `granica`, unordered; a number below 2^31 has at most
// 1600 divisors, so at most 800 of them here.
std::int32_t male[max_dzielnikow / 2];
std::int32_t ile_malych = 0;

// Multiplies each divisor found so far by p, p^2 ... p^wykladnik, keeping the
// products up to `granica` (a divisor of one that is larger is larger too).
// Each product divides `liczba`, so it fits in 32 bits.
void dolacz_potegi(std::int32_t p, std::int32_t wykladnik)
{
    const std::int32_t dotad = ile_malych;
    for (std::int32_t i = 0; i < dotad; ++i) {
        std::int32_t d = male[i];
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
    granica = static_cast<std::int32_t>(std::sqrt(static_cast<double>(liczba)));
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
    wy << "Liczba: " << liczba << "       Ilosc dzielnikow: " << ilosc << koniec_linii
       << koniec_linii << "Dzielniki: ";
    wypisz_liste(wy, dzielniki, ilosc, dzielniki_w_wierszu, konce_linii_dzielnikow);
}
