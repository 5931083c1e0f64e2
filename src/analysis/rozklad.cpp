#include "rozklad.h"

#include "analiza.h"
#include "arytmetyka.h"
#include "liczba.h"
#include "tablica.h"
#include "wspolne.h"

#include <optional>
#include <utility>

calkowita dz_p[max_czynnikow];
std::int32_t ilosc_czynnikow = 0;

namespace {

static_assert(sizeof(modul_liczby) <= sizeof(std::uint64_t), "the arithmetic is 64-bit");

// Trial division by the table's first entries, the primes below 1000: past
// them a split by rho costs less. The entry after them, 1009, must be among
// the checked ones, since a rest below its square is taken as prime.
constexpr std::int32_t probne_wpisy = 168;
static_assert(probne_wpisy < sprawdzone_wpisy, "the search may use checked entries only");

// An odd prime p with its inverse modulo 2^64 and the largest quotient by it:
// n is a multiple of p exactly when n * inverse (mod 2^64) is at most that
// quotient, and the product is then n / p. No division is needed.
struct dzielnik_probny {
    std::int32_t p = 0;
    std::uint64_t odwrotna = 0;
    std::uint64_t max_iloraz = 0;
};
dzielnik_probny probne[probne_wpisy];

std::optional<calkowita> rozlozona;  // the number `dz_p` now belongs to

// Entry j of the table as loaded now; worked out again when the entry changes.
const dzielnik_probny& probny(std::int32_t j)
{
    dzielnik_probny& d = probne[j];
    if (d.p != liczby_p[j]) {
        d.p = liczby_p[j];
        const auto p = static_cast<std::uint64_t>(d.p);
        std::uint64_t odwrotna = p;  // right in 3 bits; each step doubles that
        for (int i = 0; i < 5; ++i)
            odwrotna *= 2 - p * odwrotna;
        d.odwrotna = odwrotna;
        d.max_iloraz = ~std::uint64_t{0} / p;
    }
    return d;
}

void dopisz(std::uint64_t czynnik, int krotnosc)
{
    for (int k = 0; k < krotnosc; ++k)
        dz_p[ilosc_czynnikow++] = static_cast<calkowita>(czynnik);
}

// The factors of `reszta`, which has no prime factor below the square root
// of `pewna_granica`: so a part below that bound is prime. They are all
// larger than the factors found so far; they go after them in order.
void rozloz_reszte(std::uint64_t reszta, std::uint64_t pewna_granica)
{
    struct czesc {
        std::uint64_t n;
        int krotnosc;
    };
    czesc stos[64];  // each part is over 1000: at most six primes, fewer parts
    int ile = 0;
    stos[ile++] = {reszta, 1};
    const std::int32_t poczatek = ilosc_czynnikow;
    while (ile > 0) {
        const czesc c = stos[--ile];
        if (c.n < pewna_granica || pierwsza(c.n)) {
            dopisz(c.n, c.krotnosc);
            continue;
        }
        // Rho is slow on the square of a large prime.
        const std::uint64_t s = pierwiastek_calkowity(c.n);
        if (s * s == c.n) {
            stos[ile++] = {s, 2 * c.krotnosc};
            continue;
        }
        const std::uint64_t d = dzielnik_rho(c.n);
        stos[ile++] = {d, c.krotnosc};
        stos[ile++] = {c.n / d, c.krotnosc};
    }
    for (std::int32_t i = poczatek + 1; i < ilosc_czynnikow; ++i)
        for (std::int32_t k = i; k > poczatek && dz_p[k - 1] > dz_p[k]; --k)
            std::swap(dz_p[k - 1], dz_p[k]);
}

void szukaj_czynnikow()
{
    ilosc_czynnikow = 0;
    if (liczba == 0)
        return;  // every prime divides 0: there is no factorisation
    std::uint64_t l = modul(liczba);
    int dwojki = 0;
    for (; (l & 1) == 0; l >>= 1)
        ++dwojki;
    dopisz(2, dwojki);  // entry 0 of every table that loads
    std::int32_t j = 1;
    for (; j < probne_wpisy; ++j) {
        const dzielnik_probny& d = probny(j);
        const auto p = static_cast<std::uint64_t>(d.p);
        if (p * p > l)
            break;
        for (std::uint64_t iloraz; (iloraz = l * d.odwrotna) <= d.max_iloraz; l = iloraz)
            dopisz(p, 1);
    }
    if (l > 1) {
        const auto q = static_cast<std::uint64_t>(liczby_p[j]);
        rozloz_reszte(l, q * q);
    }
}

}  // namespace

void rozloz_liczbe()
{
    if (rozlozona == liczba)
        return;
    szukaj_czynnikow();
    rozlozona = liczba;
}
