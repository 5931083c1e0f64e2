#include "analiza.h"
#include "lista.h"
#include "tablica.h"
#include "wspolne.h"

std::int32_t dz_p[max_czynnikow];

namespace {

std::int32_t l = 0;
std::int32_t calosc = 0;

// |x| without overflow for -2147483648.
std::int64_t modul(std::int32_t x) { return x < 0 ? -std::int64_t{x} : x; }

// Trial division by the table's primes while p * p <= |l|; what is left above
// 1 then is itself a prime, since the table covers every prime up to 46341.
void szukaj_czynnikow()
{
    ilosc = 0;
    if (liczba == 0)
        return;  // every prime divides 0: there is no factorisation
    l = liczba;
    for (std::int32_t j = 0; j < zakres; ++j) {
        const std::int32_t p = liczby_p[j];
        if (std::int64_t{p} * p > modul(l))
            break;
        while ((calosc = l / p) * p == l) {
            dz_p[ilosc++] = p;
            l = calosc;
        }
    }
    if (modul(l) > 1)
        dz_p[ilosc++] = static_cast<std::int32_t>(modul(l));
}

}  // namespace

void sekcja_czynnikow(std::ostream& wy)
{
    wy << koniec_linii << "Rozklad na czynniki pierwsze:" << koniec_linii;
    szukaj_czynnikow();
    wy << koniec_linii << wciecie;
    wypisz_liste(wy, dz_p, ilosc, 10, 2);
}
