#include "regula_liczby.h"

#include <limits>

bool bialy_znak(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view nastepne_slowo(std::string_view linia, std::size_t& poz)
{
    while (poz < linia.size() && bialy_znak(linia[poz]))
        ++poz;
    const std::size_t poczatek = poz;
    while (poz < linia.size() && !bialy_znak(linia[poz]))
        ++poz;
    return linia.substr(poczatek, poz - poczatek);
}

std::vector<std::string_view> slowa(std::string_view linia)
{
    std::vector<std::string_view> wynik;
    std::size_t poz = 0;
    for (auto s = nastepne_slowo(linia, poz); !s.empty(); s = nastepne_slowo(linia, poz))
        wynik.push_back(s);
    return wynik;
}

ocena_liczby ocen_liczbe(std::string_view slowo, std::int32_t& wynik)
{
    const bool ujemna = !slowo.empty() && slowo[0] == '-';
    if (!slowo.empty() && (ujemna || slowo[0] == '+'))
        slowo.remove_prefix(1);
    if (slowo.empty())
        return ocena_liczby::nie_liczba;
    // Magnitude capped just past the range, so a long run of digits cannot overflow.
    const std::int64_t granica = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
    std::int64_t modul = 0;
    for (char c : slowo) {
        if (!cyfra(c))
            return ocena_liczby::nie_liczba;
        modul = modul * 10 + (c - '0');
        if (modul > granica)
            modul = granica;
    }
    const std::int64_t wartosc = ujemna ? -modul : modul;
    if (wartosc < std::numeric_limits<std::int32_t>::min() ||
        wartosc > std::numeric_limits<std::int32_t>::max())
        return ocena_liczby::poza_zakresem;
    wynik = static_cast<std::int32_t>(wartosc);
    return ocena_liczby::liczba;
}

const char* opis_oceny(ocena_liczby ocena)
{
    switch (ocena) {
    case ocena_liczby::nie_liczba:
        return "To nie jest liczba calkowita.";
    case ocena_liczby::poza_zakresem:
        return "Liczba poza zakresem od -2147483648 do 2147483647.";
    case ocena_liczby::liczba:
        break;
    }
    return "";
}
