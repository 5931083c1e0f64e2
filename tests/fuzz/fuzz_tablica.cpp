// The table loader over arbitrary file contents, against a reference parser
// of the fuzzer's own: the same error and entry number, or the same table.
// Most inputs are spliced into the real table file, so that full loads, and
// entries cut by block joins in every layout, are reached.
#include "plik_w_pamieci.h"
#include "sito.h"
#include "tablica.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool cyfra(char c) { return c >= '0' && c <= '9'; }
bool znak(char c) { return c == '-' || c == '+'; }
bool bialy(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A full table's entries up to the first prime whose square passes 32 bits
// (46349), all that the factor search can divide by, are the sieve's primes.
blad_tablicy poczatek_jak_sito(const std::vector<std::int32_t>& wpisy)
{
    const std::vector<std::int32_t>& pierwsze = pierwsze_200000();
    for (std::size_t k = 0; pierwsze[k] <= 46349; ++k) {
        if (wpisy[k] != pierwsze[k])
            return {blad_tablicy::zla_liczba, static_cast<std::int32_t>(k + 1)};
    }
    return {blad_tablicy::brak, 0};
}

// The file rules, read straight through. An entry is an optional sign and
// digits, after blanks; after an entry one non-digit may stand as its
// separator. Entries rise from 2 and fit in 32 bits; the table is full at
// 200000 and what follows is not read; then its start is checked. A run of a sign and digits as long as a
// read block cannot be cut between blocks, so it is refused whatever it holds.
blad_tablicy wzorcowy_odczyt(const std::string& t, std::vector<std::int32_t>& wpisy)
{
    const std::size_t n = t.size();
    std::size_t i = 0;
    bool po_liczbie = false;
    for (;;) {
        while (i < n && bialy(t[i]))
            ++i;
        const std::int32_t ile = static_cast<std::int32_t>(wpisy.size());
        if (i == n)
            return {blad_tablicy::za_malo, ile};
        if (po_liczbie && !cyfra(t[i])) {
            ++i;  // the separator
            po_liczbie = false;
            continue;
        }
        const bool ujemna = t[i] == '-';
        if (znak(t[i]))
            ++i;
        const std::size_t cyfry_od = i;
        std::uint64_t wartosc = 0;
        for (; i < n && cyfra(t[i]); ++i)
            wartosc = std::min<std::uint64_t>(wartosc * 10 + static_cast<unsigned>(t[i] - '0'),
                                              std::uint64_t{1} << 40);
        const bool po_znaku = cyfry_od > 0 && znak(t[cyfry_od - 1]);
        const std::size_t ciag = i - cyfry_od + (po_znaku ? 1 : 0);
        const std::int64_t poprzednia = wpisy.empty() ? 1 : wpisy.back();
        if (ciag >= DZIELNIKI_ROZMIAR_BLOKU || ujemna || wartosc > 2147483647u ||
            static_cast<std::int64_t>(wartosc) <= poprzednia)
            return {blad_tablicy::zla_liczba, ile + 1};
        wpisy.push_back(static_cast<std::int32_t>(wartosc));
        if (wpisy.size() == static_cast<std::size_t>(zakres))
            return poczatek_jak_sito(wpisy);
        po_liczbie = true;
    }
}

// The real table in a few layouts, for splicing into: what comes before and
// after each entry. A '+' sign that a block join cuts off its digits is the
// case the loader's join must get right.
const char* const uklady[][2] = {{"", ","},      {"", ", "}, {"", ";\r\n"}, {"", " "},
                                 {"", "\n"},     {"", "-"},  {"+", "|"},     {"\t+", ",\v"},
                                 {"000", ",+"}};
std::vector<std::string> tablice;

std::string tablica_w_ukladzie(const char* przed, const char* po)
{
    std::string tresc;
    for (std::int32_t p : pierwsze_200000())
        tresc += przed + std::to_string(p) + po;
    return tresc;
}

// Byte 0 below 128: the rest is the whole file. Else it picks a layout and
// (from 192) the whole table, or only its first 16 KiB, which loads fast and
// ends short; bytes 1-3 say where the rest goes: counted from the start, or
// (byte 1 odd) from the end, and (byte 1 bit 1) over the table or into it.
std::string plik_z(const std::uint8_t* dane, std::size_t rozmiar)
{
    const char* bajty = reinterpret_cast<const char*>(dane);
    if (rozmiar < 4 || dane[0] < 128)
        return std::string(bajty, rozmiar);
    const std::string reszta(bajty + 4, rozmiar - 4);
    const std::string& cala = tablice[dane[0] % tablice.size()];
    std::string plik = dane[0] >= 192 ? cala : cala.substr(0, 16384);
    const std::size_t liczba = (std::size_t{dane[1]} << 16) | (std::size_t{dane[2]} << 8) | dane[3];
    const std::size_t miejsce = dane[1] % 2 ? plik.size() - std::min(liczba % 8192, plik.size())
                                            : liczba % (plik.size() + 1);
    if (dane[1] & 2)
        plik.replace(miejsce, std::min(reszta.size(), plik.size() - miejsce), reszta);
    else
        plik.insert(miejsce, reszta);
    return plik;
}

void sprawdz(bool warunek)
{
    if (!warunek)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const auto& u : uklady)
        tablice.push_back(tablica_w_ukladzie(u[0], u[1]));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    const std::string plik = plik_z(dane, rozmiar);
    std::fill(liczby_p, liczby_p + zakres, 0);
    std::FILE* f = plik_w_pamieci(plik);
    const blad_tablicy blad = wczytaj_tablice(f);
    std::fclose(f);

    std::vector<std::int32_t> wpisy;
    const blad_tablicy oczekiwany = wzorcowy_odczyt(plik, wpisy);
    sprawdz(blad.rodzaj == oczekiwany.rodzaj && blad.numer == oczekiwany.numer);
    if (blad.rodzaj == blad_tablicy::brak)
        sprawdz(std::equal(wpisy.begin(), wpisy.end(), liczby_p));
    return 0;
}
