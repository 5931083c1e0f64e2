/*
 * Splits a line into words and judges whether a word is a whole number in range. A caller steps
 * through the line with nastepne_slowo, or takes all the words from slowa, and gives one to
 * ocen_liczbe; opis_oceny words the verdict. Words are views into the caller's text, which must
 * outlive them.
 */
#include "regula_liczby.h"

#include <string>

bool bialy_znak(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Leaves poz just past the word, ready for the next call; an empty result means no word is left.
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

ocena_liczby ocen_liczbe(std::string_view slowo, calkowita& wynik)
{
    const bool ujemna = !slowo.empty() && slowo[0] == '-';
    // One sign at most is taken off: a lone sign leaves nothing, and +-5 fails at its second sign.
    if (!slowo.empty() && (ujemna || slowo[0] == '+'))
        slowo.remove_prefix(1);
    if (slowo.empty())
        return ocena_liczby::nie_liczba;
    // The largest magnitude allowed; checked before each step, which could
    // otherwise wrap around. A word past it is still read to its end: a
    // letter after the digits makes it no number at all.
    const modul_liczby granica = modul(ujemna ? najmniejsza_liczba : najwieksza_liczba);
    modul_liczby wartosc = 0;
    bool poza = false;
    for (char c : slowo) {
        if (!cyfra(c))
            return ocena_liczby::nie_liczba;
        const auto cyfra_c = static_cast<modul_liczby>(c - '0');
        // For a minus the limit is 9223372036854775808: after 922337203685477580 a digit 8 gives
        // the bound 922337203685477580 and fits, a 9 gives 922337203685477579 and does not.
        if (wartosc > (granica - cyfra_c) / 10)
            poza = true;
        else
            wartosc = wartosc * 10 + cyfra_c;
    }
    if (poza)
        return ocena_liczby::poza_zakresem;
    // -2^63 has no positive counterpart: negated in unsigned arithmetic.
    wynik = ujemna ? static_cast<calkowita>(modul_liczby{0} - wartosc) : static_cast<calkowita>(wartosc);
    return ocena_liczby::liczba;
}

const std::string& opis_zakresu()
{
    static const std::string opis =
        "od " + std::to_string(najmniejsza_liczba) + " do " + std::to_string(najwieksza_liczba);
    return opis;
}

const char* opis_oceny(ocena_liczby ocena)
{
    // Static, so the pointer returned below stays valid after the call.
    static const std::string poza_zakresem = "Liczba poza zakresem " + opis_zakresu() + ".";
    switch (ocena) {
    case ocena_liczby::nie_liczba:
        return "To nie jest liczba calkowita.";
    case ocena_liczby::poza_zakresem:
        return poza_zakresem.c_str();
    case ocena_liczby::liczba:
        break;
    }
    return "";
}
