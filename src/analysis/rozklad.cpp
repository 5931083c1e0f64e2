#include "rozklad.h"

#include "analiza.h"
#include "tablica.h"
#include "wspolne.h"

#include <optional>

std::int32_t dz_p[max_czynnikow];
std::int32_t ilosc_czynnikow = 0;

namespace {

std::int32_t l = 0;
std::int32_t calosc = 0;
std::optional<std::int32_t> rozlozona;  // the number `dz_p` now belongs to

// |x| without overflow for -2147483648.
std::int64_t modul(std::int32_t x) { return x < 0 ? -std::int64_t{x} : x; }

// Trial division by the table's primes while p * p <= |l|; what is left above
// 1 then is itself a prime, since the table covers every prime up to 46341.
void szukaj_czynnikow()
{
    ilosc_czynnikow = 0;
    if (liczba == 0)
        return;  // every prime divides 0: there is no factorisation
    l = liczba;
    for (std::int32_t j = 0; j < zakres; ++j) {
        const std::int32_t p = liczby_p[j];
        if (std::int64_t{p} * p > modul(l))
            break;
        while ((calosc = l / p) * p == l) {
            dz_p[ilosc_czynnikow++] = p;
            l = calosc;
        }
    }
    if (modul(l) > 1)
        dz_p[ilosc_czynnikow++] = static_cast<std::int32_t>(modul(l));
}

}  // namespace

void rozloz_liczbe()
{
    if (rozlozona == liczba)
        return;
    szukaj_czynnikow();
    rozlozona = liczba;
}
