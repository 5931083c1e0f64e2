#include "tablica.h"

#include "platforma.h"

#include <cstring>
#include <limits>

std::int32_t liczby_p[zakres];

namespace {

// Read in blocks, the file need not be held whole. Past a block: its end
// mark, and room for reading eight bytes at once anywhere inside it.
#ifdef DZIELNIKI_ROZMIAR_BLOKU
constexpr std::size_t rozmiar_bloku = DZIELNIKI_ROZMIAR_BLOKU;  // tiny, for the fuzzer
#else
constexpr std::size_t rozmiar_bloku = 1 << 16;
#endif
char bufor[rozmiar_bloku + 8];

// Whitespace as the classic locale has it; looked up, as most bytes pass this test.
constexpr struct tablica_bialych {
    bool biale[256] = {};
    constexpr tablica_bialych()
    {
        for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'})
            biale[c] = true;
    }
} biale_znaki;
bool bialy(char c) { return biale_znaki.biale[static_cast<unsigned char>(c)]; }
bool cyfra(char c) { return static_cast<unsigned char>(c - '0') < 10; }
bool znak_liczby(char c) { return c == '-' || c == '+'; }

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

// The eight bytes at `p` as digit values, first byte lowest.
std::uint64_t osiem_cyfr(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    return w ^ 0x3030303030303030u;
}

// How many of the eight bytes at `p` are digits before the first non-digit (0-8).
int ile_cyfr(std::uint64_t cyfry)
{
    // A byte's top bit ends up set unless its value is 0-9; carries only
    // run towards later bytes, past the first non-digit.
    const std::uint64_t inne = ((cyfry + 0x7676767676767676u) | cyfry) & 0x8080808080808080u;
    return inne == 0 ? 8 : __builtin_ctzll(inne) / 8;
}

// The value of the first `n` (1-7) digits, all at once.
std::uint64_t wartosc(std::uint64_t cyfry, int n)
{
    std::uint64_t v = cyfry << (8 * (8 - n));  // the missing digits become leading zeros
    v = v * 10 + (v >> 8);
    return ((v & 0x000000ff000000ffu) * (100 + (1000000ull << 32)) +
            ((v >> 16) & 0x000000ff000000ffu) * (1 + (10000ull << 32))) >> 32;
}

// Slow path for a number of 8 or more digits, leading zeros included.
std::uint64_t dluga_liczba(const char*& p)
{
    constexpr std::uint64_t poza_zakresem = std::uint64_t{1} << 40;
    while (*p == '0')
        ++p;
    const char* poczatek = p;
    std::uint64_t modul = 0;
    for (; cyfra(*p); ++p)
        modul = modul * 10 + static_cast<unsigned char>(*p - '0');
    // More than 10 significant digits cannot fit; up to 10 fit in 64 bits.
    return p - poczatek > 10 ? poza_zakresem : modul;
}

// The number whose first digit is at `p`; leaves `p` after its last digit.
std::uint64_t czytaj_modul(const char*& p)
{
    const std::uint64_t cyfry = osiem_cyfr(p);
    const int n = ile_cyfr(cyfry);
    if (n == 8)
        return dluga_liczba(p);
    p += n;
    return wartosc(cyfry, n);
}

// Parses the entries in [p, koniec). *koniec is neither whitespace nor a digit
// that continues a number, so the inner loops need no bounds. Returns false
// once the table is full or a fault is found.
bool przetworz(const char* p, const char* koniec, stan_odczytu& stan)
{
    constexpr std::uint64_t max = std::numeric_limits<std::int32_t>::max();
    // Locals, so that the stores into the table cannot alias them.
    std::int32_t ile = stan.ile;
    bool po_liczbie = stan.po_liczbie;
    std::uint64_t poprzednia = ile > 0 ? static_cast<std::uint64_t>(liczby_p[ile - 1]) : 1;
    bool dalej = true;
    for (;;) {
        while (bialy(*p))
            ++p;
        if (p == koniec)
            break;
        if (po_liczbie) {
            po_liczbie = false;
            if (!cyfra(*p)) {  // the separator, if any
                ++p;
                continue;
            }
        }
        const bool ujemna = *p == '-';
        if (znak_liczby(*p))
            ++p;
        const std::uint64_t modul = p != koniec && cyfra(*p) ? czytaj_modul(p) : 0;
        // Entries rise from 2, so a negative value needs no exact range check.
        if (ujemna || modul > max || modul <= poprzednia) {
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
        const std::size_t razem = mam + nowe;
        const bool koniec_pliku = nowe == 0;
        bufor[razem] = '\0';
        const std::size_t ciecie = koniec_pliku ? razem : miejsce_ciecia(razem);
        if (ciecie == 0 && razem == rozmiar_bloku)  // one number filling a whole block
            return {blad_tablicy::zla_liczba, stan.ile + 1};
        if (!przetworz(bufor, bufor + ciecie, stan))
            return stan.blad;
        if (koniec_pliku)
            return {blad_tablicy::za_malo, stan.ile};
        mam = razem - ciecie;
        std::memmove(bufor, bufor + ciecie, mam);
    }
}

blad_tablicy odczyt_danych()
{
    std::FILE* plik = std::fopen(plik_tablicy, "rb");
    if (plik == nullptr) {
        const std::string obok_programu = platforma_katalog_programu() + plik_tablicy;
        plik = std::fopen(obok_programu.c_str(), "rb");
    }
    if (plik == nullptr)
        return {blad_tablicy::nie_otwarto, 0};
    const blad_tablicy wynik = wczytaj_tablice(plik);
    std::fclose(plik);
    return wynik;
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
