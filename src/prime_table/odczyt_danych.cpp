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
    otwarcie wynik = platforma_otworz(plik_tablicy, plik);
    const std::string katalog = wynik == otwarcie::brak ? platforma_katalog_programu() : "";
    if (!katalog.empty())
        wynik = platforma_otworz(katalog + plik_tablicy, plik);
    const std::string zainstalowana = DZIELNIKI_TABLICA_WZGLEDEM_PROGRAMU;
    if (wynik == otwarcie::brak && !katalog.empty() && !zainstalowana.empty())
        wynik = platforma_otworz(katalog + zainstalowana + "/" + plik_tablicy, plik);
    return wynik;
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
