#include "odczyt_liczby.h"

#include "platforma.h"

namespace {

// The next line, with `zacheta` shown before it; false at the end of input.
bool nowa_linia(wejscie& z, const char* zacheta, std::string& linia)
{
    if (z.konsola.edytor) {
        z.wy.flush();
        return platforma_czytaj_linie(zacheta, linia);
    }
    z.wy << zacheta;
    z.wy.flush();
    return static_cast<bool>(std::getline(z.we, linia));
}

// Takes the next word of the lines read, dropping the lines used up.
bool nastepne_slowo(std::deque<std::deque<std::string>>& linie, std::string& slowo)
{
    while (!linie.empty() && linie.front().empty())
        linie.pop_front();
    if (linie.empty())
        return false;
    slowo = std::move(linie.front().front());
    linie.front().pop_front();
    return true;
}

void dodaj_linie(wejscie& z, const std::string& linia)
{
    std::deque<std::string> wyrazy;
    for (std::string_view s : slowa(linia))
        wyrazy.emplace_back(s);
    z.linie.push_back(std::move(wyrazy));
}

}  // namespace

bool czytaj_liczbe(wejscie& z, const char* zacheta, ocena_liczby& ocena, std::int32_t& wynik)
{
    std::string slowo;
    if (nastepne_slowo(z.linie, slowo)) {
        z.wy << zacheta;
    } else {
        std::string linia;
        for (const char* pokaz = zacheta; !nastepne_slowo(z.linie, slowo); pokaz = "") {
            if (!nowa_linia(z, pokaz, linia))
                return false;
            dodaj_linie(z, linia);
        }
    }
    ocena = ocen_liczbe(slowo, wynik);
    if (ocena != ocena_liczby::liczba)
        z.linie.pop_front();
    return true;
}

int czytaj_klawisz(wejscie& z)
{
    if (z.konsola.klawiatura)
        return platforma_klawisz();
    const int c = z.we.get();
    return c == std::istream::traits_type::eof() ? -1 : c;
}
