#include "tablica.h"

#include "platforma.h"

#include <limits>

std::int32_t liczby_p[zakres];

namespace {

char bufor[1 << 16];

// Hands out the file's characters one at a time from large blocks.
struct czytnik {
    std::FILE* plik;
    std::size_t poz = 0;
    std::size_t ile = 0;

    // The next character without taking it, or -1 at the end of the file.
    int podglad()
    {
        if (poz == ile) {
            ile = std::fread(bufor, 1, sizeof bufor, plik);
            poz = 0;
            if (ile == 0)
                return -1;
        }
        return static_cast<unsigned char>(bufor[poz]);
    }
    void dalej() { ++poz; }
};

// Whitespace as the classic locale has it.
bool bialy(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool cyfra(int c) { return c >= '0' && c <= '9'; }

void pomin_biale(czytnik& we)
{
    while (bialy(we.podglad()))
        we.dalej();
}

enum class liczba_z_pliku { dobra, zla, brak };

// Reads an optionally signed decimal integer into `wynik`, if it fits 32 bits.
liczba_z_pliku czytaj(czytnik& we, std::int32_t& wynik)
{
    pomin_biale(we);
    int c = we.podglad();
    if (c < 0)
        return liczba_z_pliku::brak;
    const bool ujemna = c == '-';
    if (ujemna || c == '+') {
        we.dalej();
        c = we.podglad();
    }
    if (!cyfra(c))
        return liczba_z_pliku::zla;
    const std::int64_t granica = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
    std::int64_t modul = 0;
    for (; cyfra(c); c = we.podglad()) {
        we.dalej();
        modul = modul * 10 + (c - '0');
        if (modul > granica)
            modul = granica;
    }
    const std::int64_t wartosc = ujemna ? -modul : modul;
    if (wartosc < std::numeric_limits<std::int32_t>::min() ||
        wartosc > std::numeric_limits<std::int32_t>::max())
        return liczba_z_pliku::zla;
    wynik = static_cast<std::int32_t>(wartosc);
    return liczba_z_pliku::dobra;
}

// After a number, one character that is neither whitespace nor a digit
// separates it from the next; whitespace alone does as well.
void pomin_separator(czytnik& we)
{
    pomin_biale(we);
    const int c = we.podglad();
    if (c >= 0 && !cyfra(c))
        we.dalej();
}

}  // namespace

blad_tablicy wczytaj_tablice(std::FILE* plik)
{
    czytnik we{plik};
    for (std::int32_t i = 0; i < zakres; ++i) {
        switch (czytaj(we, liczby_p[i])) {
        case liczba_z_pliku::brak:
            return {blad_tablicy::za_malo, i};
        case liczba_z_pliku::zla:
            return {blad_tablicy::zla_liczba, i + 1};
        case liczba_z_pliku::dobra:
            break;
        }
        if (liczby_p[i] < 2 || (i > 0 && liczby_p[i] <= liczby_p[i - 1]))
            return {blad_tablicy::zla_liczba, i + 1};
        if (i + 1 < zakres)
            pomin_separator(we);
    }
    return {};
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
