#include "odczyt_liczby.h"

#include "platforma.h"
#include "zapis.h"

namespace {

// A line of the terminal in its own line mode. At a stop the terminal drops
// the part of the line typed so far; what of it was handed over already
// (Ctrl-D) is dropped too, so that the line is the one typed after fg.
bool linia_terminala(wejscie& z)
{
    long wznowienia = 0;
    for (int c; (c = z.we.get()) != std::istream::traits_type::eof();) {
        if (z.linia.empty() || platforma_wznowienia_wejscia() != wznowienia) {
            z.linia.clear();
            wznowienia = platforma_wznowienia_wejscia();
        }
        if (c == '\n')
            return true;
        z.linia += static_cast<char>(c);
    }
    return !z.linia.empty();
}

using znaki = std::istream::traits_type;

// One line of a pipe or a file into `linia`, without its end: LF, or a CR
// alone (a file from an old Mac). The LF of a CR LF then ends an empty line, which
// holds no word. False when the input ends before the line starts.
bool linia_potoku(std::istream& we, std::string& linia)
{
    const std::istream::sentry gotowy(we, true);
    if (!gotowy)
        return false;
    std::streambuf& bufor = *we.rdbuf();
    for (bool pusty = true;; pusty = false) {
        const znaki::int_type c = bufor.sbumpc();
        if (znaki::eq_int_type(c, znaki::eof())) {
            we.setstate(pusty ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return !pusty;
        }
        const char z = znaki::to_char_type(c);
        if (z == '\n' || z == '\r')
            return true;
        linia += z;
    }
}

// Whether the current line holds one more word.
bool zostalo_slowo(const wejscie& z)
{
    std::size_t poz = z.poz;
    return !nastepne_slowo(z.linia, poz).empty();
}

// The next line of the stream, read in the terminal's own line mode where
// there is one. The prompt is known as the line on screen before it shows,
// so that a stop the user makes once it is seen finds it.
bool linia_strumienia(wejscie& z, const char* zacheta)
{
    if (z.konsola.klawiatura)
        platforma_zacheta_linii(zacheta);
    z.wy << zacheta;
    const bool przeczytana = wyjscie_zapisane(z.wy) && (z.konsola.klawiatura
                                                            ? linia_terminala(z)
                                                            : linia_potoku(z.we, z.linia));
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
    // A script may give numbers alone, as it would to factor(1): a number
    // where a key should be is the next one to report, never a key.
    const znaki::int_type c = z.we.peek();
    if (znaki::eq_int_type(c, znaki::eof()))
        return zostalo_slowo(z) ? 'N' : -1;
    const char znak = znaki::to_char_type(c);
    if (zaczyna_liczbe(znak))
        return 'N';
    z.we.ignore();
    return static_cast<unsigned char>(znak);
}
