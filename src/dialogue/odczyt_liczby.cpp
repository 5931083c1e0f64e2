#include "odczyt_liczby.h"

#include "platforma.h"
#include "zapis.h"

namespace {

// The next line of the stream, read in the terminal's own line mode where
// there is one. The prompt is known as the line on screen before it shows,
// so that a stop the user makes once it is seen finds it.
bool linia_strumienia(wejscie& z, const char* zacheta)
{
    if (z.konsola.klawiatura)
        platforma_zacheta_linii(zacheta);
    z.wy << zacheta;
    const bool przeczytana = wyjscie_zapisane(z.wy) && std::getline(z.we, z.linia);
    if (z.konsola.klawiatura)
        platforma_zacheta_linii(nullptr);
    return przeczytana;
}

// The next line into `z.linia`, with `zacheta` shown before it; false at the
// end of input, and when the output fails: nobody would see the report.
bool nowa_linia(wejscie& z, const char* zacheta)
{
    z.linia.clear();
    z.poz = 0;
    if (!z.konsola.edytor)
        return linia_strumienia(z, zacheta);
    // The line editor shows the prompt itself.
    return wyjscie_zapisane(z.wy) && platforma_czytaj_linie(zacheta, z.linia) == odczyt::dane;
}

}  // namespace

bool czytaj_liczbe(wejscie& z, const char* zacheta, ocena_liczby& ocena, calkowita& wynik)
{
    std::string_view slowo = nastepne_slowo(z.linia, z.poz);
    if (!slowo.empty())
        z.wy << zacheta;
    for (const char* pokaz = zacheta; slowo.empty(); pokaz = "") {
        if (!nowa_linia(z, pokaz))
            return false;
        slowo = nastepne_slowo(z.linia, z.poz);
    }
    ocena = ocen_liczbe(slowo, wynik);
    if (ocena != ocena_liczby::liczba)
        z.poz = z.linia.size();
    return true;
}

int czytaj_klawisz(wejscie& z)
{
    if (z.konsola.klawiatura)
        return platforma_klawisz();
    const int c = z.we.get();
    return c == std::istream::traits_type::eof() ? -1 : c;
}
