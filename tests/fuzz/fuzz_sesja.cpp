// A whole piped session over arbitrary input: it always ends, starts with the
// prompt, ends with the farewell, and every report it holds is right.
#include "dialog.h"
#include "sito.h"
#include "tablica.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::int32_t> male_pierwsze = pierwsze_do(46341);

// The number of divisors of n > 0 and its prime factors, by plain trial division.
std::int64_t ile_dzielnikow(std::int64_t n, std::vector<std::int64_t>& czynniki)
{
    std::int64_t ile = 1;
    for (std::int64_t p : male_pierwsze) {
        if (p * p > n)
            break;
        int wykladnik = 0;
        for (; n % p == 0; n /= p) {
            ++wykladnik;
            czynniki.push_back(p);
        }
        ile *= wykladnik + 1;
    }
    if (n > 1) {
        ile *= 2;
        czynniki.push_back(n);
    }
    return ile;
}

void sprawdz(bool warunek)
{
    if (!warunek)
        std::abort();
}

// Checks one report, which starts at `poz` with "Liczba: ".
void sprawdz_raport(const std::string& wy, std::size_t poz)
{
    long long n = 0, ile = 0;
    sprawdz(std::sscanf(wy.c_str() + poz, "Liczba: %lld       Ilosc dzielnikow: %lld", &n, &ile) == 2);
    std::vector<std::int64_t> oczekiwane;
    const std::int64_t modul = n < 0 ? -n : n;
    if (n > 0)
        sprawdz(ile == ile_dzielnikow(n, oczekiwane));
    else
        sprawdz(ile == 0);
    if (n < 0)
        ile_dzielnikow(modul, oczekiwane);

    // The factors: after the heading, the empty line and the indent, up to ". ".
    const std::string naglowek = "Rozklad na czynniki pierwsze:\n\n           ";
    std::size_t p = wy.find(naglowek, poz);
    sprawdz(p != std::string::npos);
    p += naglowek.size();
    std::vector<std::int64_t> czynniki;
    if (modul > 1) {
        const std::size_t koniec = wy.find(". ", p);
        sprawdz(koniec != std::string::npos);
        std::istringstream lista(wy.substr(p, koniec - p));
        std::string slowo;
        while (lista >> slowo)
            czynniki.push_back(std::stoll(slowo));
    }
    sprawdz(czynniki == oczekiwane);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::vector<std::int32_t>& p = pierwsze_200000();
    std::copy(p.begin(), p.end(), liczby_p);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    std::istringstream we(std::string(reinterpret_cast<const char*>(dane), rozmiar));
    std::ostringstream wy;
    sprawdz(dialog(we, wy, tryb_konsoli{}) == 0);
    const std::string tekst = wy.str();
    const std::string koniec = "Koniec programu. Wcisnij dowolny klawisz...\n";
    sprawdz(tekst.rfind("Podaj liczbe: ", 0) == 0);
    sprawdz(tekst.size() >= koniec.size() &&
            tekst.compare(tekst.size() - koniec.size(), koniec.size(), koniec) == 0);
    for (std::size_t p = tekst.find("Liczba: "); p != std::string::npos;
         p = tekst.find("Liczba: ", p + 1))
        sprawdz_raport(tekst, p);
    return 0;
}
