#include "poczatek_tablicy.h"

#include "tablica.h"

#include <vector>

namespace {

constexpr std::int32_t ostatnia_potrzebna = ostatnia_sprawdzona;
constexpr std::int32_t potrzebne = sprawdzone_wpisy;

// Odd numbers only: place k stands for 2k + 1. Bytes, not bits, and places
// rather than numbers: this runs at every start-up.
std::vector<unsigned char> zlozone_nieparzyste()
{
    std::vector<unsigned char> zlozona(ostatnia_potrzebna / 2 + 1);
    for (std::int32_t p = 3; p * p <= ostatnia_potrzebna; p += 2) {
        if (zlozona[static_cast<std::size_t>(p / 2)] == 0) {
            for (auto k = static_cast<std::size_t>(p * p / 2); k < zlozona.size();
                 k += static_cast<std::size_t>(p))
                zlozona[k] = 1;
        }
    }
    return zlozona;
}

}  // namespace

std::int32_t zly_wpis_poczatku()
{
    const std::vector<unsigned char> zlozona = zlozone_nieparzyste();
    const auto pierwsza = [&](std::int32_t n) {
        return n == 2 || (n % 2 == 1 && zlozona[static_cast<std::size_t>(n / 2)] == 0);
    };
    // Rising entries, all primes, the last of them 46349: then they are the
    // 4793 primes up to it, none missing.
    bool dobre = liczby_p[potrzebne - 1] == ostatnia_potrzebna;
    for (std::int32_t i = 0; dobre && i < potrzebne - 1; ++i)
        dobre = pierwsza(liczby_p[i]);
    if (dobre)
        return 0;
    // A damaged table: the first entry that is not the prime due there.
    std::int32_t i = 0;
    for (std::int32_t n = 2; n <= ostatnia_potrzebna; n += n == 2 ? 1 : 2) {
        if (!pierwsza(n))
            continue;
        if (liczby_p[i] != n)
            return i + 1;
        ++i;
    }
    return 0;
}
