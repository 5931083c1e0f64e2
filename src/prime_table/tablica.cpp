#include "tablica.h"

#include "krotkie_wpisy.h"
#include "poczatek_tablicy.h"
#include "znaki_tablicy.h"

#include <cstring>
#include <limits>

std::int32_t liczby_p[zakres];

namespace {

// Read in blocks, the file need not be held whole.
#ifdef DZIELNIKI_ROZMIAR_BLOKU
constexpr std::size_t rozmiar_bloku = DZIELNIKI_ROZMIAR_BLOKU;  // tiny, for the fuzzer
#else
constexpr std::size_t rozmiar_bloku = 1 << 16;
#endif
char bufor[rozmiar_bloku];

// Where the parser stands between two blocks.
struct stan_odczytu {
    std::int32_t ile = 0;     // entries read
    bool po_liczbie = false;  // a separator may come next
    blad_tablicy blad;
};

// A block is parsed up to a point where no number is split: after its last
// non-digit, or before it if that is a sign, which belongs to the digits after it.
std::size_t miejsce_ciecia(std::size_t dlugosc)
{
    std::size_t i = dlugosc;
    while (i > 0 && cyfra(bufor[i - 1]))
        --i;
    if (i > 0 && znak_liczby(bufor[i - 1]))
        --i;
    return i;
}

constexpr std::uint64_t max_wpis = std::numeric_limits<std::int32_t>::max();

// The value of the digits in [p, koniec): past the range when it has more
// than 10 significant digits. Only leading zeros make a run that long.
std::uint64_t dluga_liczba(const char* p, const char* koniec)
{
    while (p != koniec && *p == '0')
        ++p;
    std::uint64_t modul = 0;
    for (const char* c = p; c != koniec; ++c)
        modul = modul * 10 + static_cast<unsigned>(*c - '0');
    return koniec - p > 10 ? max_wpis + 1 : modul;
}

// How many of the first `max` bytes at `p` are digits; their value goes to `modul`.
std::ptrdiff_t cyfry(const char* p, std::ptrdiff_t max, std::uint64_t& modul)
{
    std::ptrdiff_t n = 0;
    for (; n < max; ++n) {
        const unsigned wartosc = static_cast<unsigned char>(p[n]) - unsigned{'0'};
        if (wartosc > 9)
            break;
        modul = modul * 10 + wartosc;
    }
    return n;
}

// The number whose digits start at `p`; leaves `p` after its last digit.
std::uint64_t czytaj_modul(const char*& p, const char* koniec)
{
    // 11 digits, one more than a 32-bit value has, tell what follows. With a
    // constant count the loop unrolls: 5 M fewer instructions at start-up.
    constexpr std::ptrdiff_t dosc = 11;
    std::uint64_t modul = 0;
    const char* poczatek = p;
    p += koniec - p >= dosc ? cyfry(p, dosc, modul) : cyfry(p, koniec - p, modul);
    if (p - poczatek < dosc)
        return modul;
    while (p != koniec && cyfra(*p))
        ++p;
    return dluga_liczba(poczatek, p);
}

// Parses the entries in [p, koniec). Returns false once the table is full or
// a fault is found.
bool przetworz(const char* p, const char* koniec, stan_odczytu& stan)
{
    // Locals, so that the stores into the table cannot alias them.
    std::int32_t ile = stan.ile;
    bool po_liczbie = stan.po_liczbie;
    std::uint64_t poprzednia = ile > 0 ? static_cast<std::uint64_t>(liczby_p[ile - 1]) : 1;
    bool dalej = true;
    for (;;) {
        if (!po_liczbie) {
            p = krotkie_wpisy(p, koniec, ile, poprzednia);
            if (ile == zakres) {
                dalej = false;
                break;
            }
        }
        while (p != koniec && bialy(*p))
            ++p;
        if (p == koniec)
            break;
        const bool na_cyfrze = cyfra(*p);
        if (po_liczbie) {
            po_liczbie = false;
            if (!na_cyfrze) {  // the separator, if any
                ++p;
                continue;
            }
        }
        const bool ujemna = !na_cyfrze && *p == '-';
        if (!na_cyfrze && znak_liczby(*p))
            ++p;
        // No digits leave 0; entries rise from 2, so a negative value needs no range check.
        const std::uint64_t modul = czytaj_modul(p, koniec);
        if (ujemna || modul > max_wpis || modul <= poprzednia) {
            stan.blad = {blad_tablicy::zla_liczba, ile + 1};
            dalej = false;
            break;
        }
        liczby_p[ile++] = static_cast<std::int32_t>(modul);
        poprzednia = modul;
        if (ile == zakres) {
            dalej = false;
            break;
        }
        po_liczbie = true;
    }
    stan.ile = ile;
    stan.po_liczbie = po_liczbie;
    return dalej;
}

}  // namespace

blad_tablicy wczytaj_tablice(std::FILE* plik)
{
    stan_odczytu stan;
    std::size_t mam = 0;  // carried over from the previous block
    for (;;) {
        const std::size_t nowe = std::fread(bufor + mam, 1, rozmiar_bloku - mam, plik);
        if (std::ferror(plik))
            return {blad_tablicy::nie_otwarto, 0};
        const std::size_t razem = mam + nowe;
        const bool koniec_pliku = nowe == 0;
        const std::size_t ciecie = koniec_pliku ? razem : miejsce_ciecia(razem);
        if (ciecie == 0 && razem == rozmiar_bloku)  // one number filling a whole block
            return {blad_tablicy::zla_liczba, stan.ile + 1};
        if (!przetworz(bufor, bufor + ciecie, stan)) {
            if (stan.blad.rodzaj != blad_tablicy::brak)
                return stan.blad;
            const std::int32_t zly = zly_wpis_poczatku();
            return zly == 0 ? stan.blad : blad_tablicy{blad_tablicy::zla_liczba, zly};
        }
        if (koniec_pliku)
            return {blad_tablicy::za_malo, stan.ile};
        mam = razem - ciecie;
        std::memmove(bufor, bufor + ciecie, mam);
    }
}

std::string opis_bledu(const blad_tablicy& blad)
{
    const std::string plik = plik_tablicy;
    switch (blad.rodzaj) {
    case blad_tablicy::nie_otwarto:
        return "Blad: nie mozna otworzyc pliku " + plik;
    case blad_tablicy::za_malo:
        return "Blad: plik " + plik + " zawiera tylko " + std::to_string(blad.numer) +
               " liczb z " + std::to_string(zakres);
    case blad_tablicy::zla_liczba:
        return "Blad: niepoprawna liczba nr " + std::to_string(blad.numer) + " w pliku " + plik;
    case blad_tablicy::brak:
        break;
    }
    return "";
}
