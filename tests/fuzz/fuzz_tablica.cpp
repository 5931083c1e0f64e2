// The table loader over arbitrary file contents: it loads an ascending table
// of numbers from 2 or reports one of its error lines; nothing else.
#include "sito.h"
#include "tablica.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::FILE* otworz(const std::uint8_t* dane, std::size_t rozmiar)
{
    // fmemopen refuses an empty buffer; an empty file is /dev/null.
    std::FILE* plik = rozmiar > 0 ? fmemopen(const_cast<std::uint8_t*>(dane), rozmiar, "rb")
                                  : std::fopen("/dev/null", "rb");
    if (plik == nullptr)
        std::abort();
    return plik;
}

}  // namespace

// Inputs never grow to a whole table; read one once, so that this build's tiny
// blocks are known to join a real file's entries right.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string tresc;
    for (std::int32_t p : pierwsze_200000())
        tresc += std::to_string(p) + ", ";
    std::FILE* plik = otworz(reinterpret_cast<const std::uint8_t*>(tresc.data()), tresc.size());
    const blad_tablicy blad = wczytaj_tablice(plik);
    std::fclose(plik);
    if (blad.rodzaj != blad_tablicy::brak ||
        !std::equal(liczby_p, liczby_p + zakres, pierwsze_200000().begin()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    std::FILE* plik = otworz(dane, rozmiar);
    const blad_tablicy blad = wczytaj_tablice(plik);
    std::fclose(plik);

    switch (blad.rodzaj) {
    case blad_tablicy::brak:
        for (std::int32_t i = 0; i < zakres; ++i)
            if (liczby_p[i] < 2 || (i > 0 && liczby_p[i] <= liczby_p[i - 1]))
                std::abort();
        break;
    case blad_tablicy::za_malo:
        if (blad.numer < 0 || blad.numer >= zakres)
            std::abort();
        break;
    case blad_tablicy::zla_liczba:
        if (blad.numer < 1 || blad.numer > zakres)
            std::abort();
        break;
    case blad_tablicy::nie_otwarto:
        std::abort();
    }
    if (blad.rodzaj != blad_tablicy::brak && opis_bledu(blad).rfind("Blad: ", 0) != 0)
        std::abort();
    return 0;
}
