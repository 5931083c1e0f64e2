#include "platforma.h"
#include "tablica.h"

#include <string>

namespace {

// The first regular file that opens: the working folder's table, the one
// beside the program, and the one an installed copy keeps (in
// ../share/dzielniki on Linux). The first found is the one read, even if
// reading it fails.
std::FILE* otworz_tablice()
{
    if (std::FILE* plik = platforma_otworz(plik_tablicy))
        return plik;
    const std::string katalog = platforma_katalog_programu();
    if (katalog.empty())
        return nullptr;
    std::FILE* plik = platforma_otworz(katalog + plik_tablicy);
    const std::string zainstalowana = DZIELNIKI_TABLICA_WZGLEDEM_PROGRAMU;
    if (plik == nullptr && !zainstalowana.empty())
        plik = platforma_otworz(katalog + zainstalowana + "/" + plik_tablicy);
    return plik;
}

}  // namespace

blad_tablicy odczyt_danych()
{
    std::FILE* plik = otworz_tablice();
    if (plik == nullptr)
        return {blad_tablicy::nie_otwarto, 0};
    const blad_tablicy wynik = wczytaj_tablice(plik);
    std::fclose(plik);
    return wynik;
}
