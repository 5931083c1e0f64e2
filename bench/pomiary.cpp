// Time of the table load and of whole reports; run by hand, not by the tests.
#include "analiza.h"
#include "tablica.h"
#include "wspolne.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ostream>
#include <random>
#include <streambuf>
#include <vector>

namespace {

// Swallows the report, so only its making is measured.
class pusty_bufor : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void zaladuj()
{
    std::FILE* plik = std::fopen(TABLICA, "rb");
    if (plik == nullptr || wczytaj_tablice(plik).rodzaj != blad_tablicy::brak)
        std::abort();
    std::fclose(plik);
}

void ladowanie_tablicy(benchmark::State& stan)
{
    for (auto _ : stan)
        zaladuj();
}
BENCHMARK(ladowanie_tablicy)->Unit(benchmark::kMillisecond);

void raport(benchmark::State& stan, const std::vector<std::int32_t>& liczby)
{
    zaladuj();
    splukiwanie_linii = false;
    pusty_bufor bufor;
    std::ostream wy(&bufor);
    for (auto _ : stan)
        for (std::int32_t n : liczby) {
            liczba = n;
            sekcja_dzielnikow(wy);
            sekcja_czynnikow(wy);
        }
    stan.SetItemsProcessed(stan.iterations() * static_cast<std::int64_t>(liczby.size()));
}

// 1000 random numbers from `od` to 2147483647, always the same ones.
std::vector<std::int32_t> losowe(std::int32_t od)
{
    std::mt19937 los(12345);
    std::uniform_int_distribution<std::int32_t> rozklad(od, 2147483647);
    std::vector<std::int32_t> wynik(1000);
    for (std::int32_t& n : wynik)
        n = rozklad(los);
    return wynik;
}

// A number is factorised again only when it changes, so each single number
// comes with 1 (next to nothing) after it.
BENCHMARK_CAPTURE(raport, najwieksza_pierwsza, std::vector<std::int32_t>{2147483647, 1});
BENCHMARK_CAPTURE(raport, 1600_dzielnikow, std::vector<std::int32_t>{2095133040, 1});
BENCHMARK_CAPTURE(raport, najmniejsza, std::vector<std::int32_t>{-2147483647 - 1, 1});
BENCHMARK_CAPTURE(raport, losowe_1000, losowe(-2147483647 - 1));
BENCHMARK_CAPTURE(raport, losowe_dodatnie_1000, losowe(2));

}  // namespace
