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

// The words of a line, in order.
std::deque<std::string> slowa_linii(const std::string& linia)
{
    std::deque<std::string> wynik;
    for (std::string_view s : slowa(linia))
        wynik.emplace_back(s);
    return wynik;
}

}  // namespace

bool czytaj_liczbe(wejscie& z, const char* zacheta, ocena_liczby& ocena, std::int32_t& wynik)
{
    if (!z.slowa.empty()) {
        z.wy << zacheta;
    } else {
        std::string linia;
        for (const char* pokaz = zacheta; z.slowa.empty(); pokaz = "") {
            if (!nowa_linia(z, pokaz, linia))
                return false;
            z.slowa = slowa_linii(linia);
        }
    }
    ocena = ocen_liczbe(z.slowa.front(), wynik);
    z.slowa.pop_front();
    if (ocena != ocena_liczby::liczba)
        z.slowa.clear();
    return true;
}

int czytaj_klawisz(wejscie& z)
{
    if (z.konsola.klawiatura)
        return platforma_klawisz();
    const int c = z.we.get();
    return c == std::istream::traits_type::eof() ? -1 : c;
}
