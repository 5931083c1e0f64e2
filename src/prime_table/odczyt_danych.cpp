#include "konfiguracja.h"
#include "platforma.h"
#include "tablica.h"

#include <string>

namespace {

// The first place that holds a regular file: the working folder, the
// program's own, and the one an installed copy keeps (in ../share/dzielniki
// on Linux). A file found there that cannot be opened ends the search: the
// user meant it, and another table would hide that.
otwarcie otworz_tablice(std::FILE*& plik)
{
    const otwarcie w_roboczym = platforma_otworz(plik_tablicy, plik);
    if (w_roboczym != otwarcie::brak)
        return w_roboczym;
    const std::string katalog = platforma_katalog_programu();
    if (katalog.empty())
        return w_roboczym;
    const otwarcie obok = platforma_otworz(katalog + plik_tablicy, plik);
    const std::string zainstalowana = DZIELNIKI_TABLICA_WZGLEDEM_PROGRAMU;
    if (obok != otwarcie::brak || zainstalowana.empty())
        return obok;
    return platforma_otworz(katalog + zainstalowana + "/" + plik_tablicy, plik);
}

}  // namespace

blad_tablicy odczyt_danych()
{
    std::FILE* plik = nullptr;
    if (otworz_tablice(plik) != otwarcie::otwarty)
        return {blad_tablicy::nie_otwarto, 0};
    const blad_tablicy wynik = wczytaj_tablice(plik);
    std::fclose(plik);
    return wynik;
}
