#include "konfiguracja.h"
#include "platforma.h"
#include "tablica.h"

#include <algorithm>
#include <string>

namespace {

// Looks for the table in `katalog` ("" for the working folder, else ending in
// a separator). False when no regular file is there; else the search ends
// with `wynik`: a file found that cannot be opened ends it too, as the user
// meant that one, and another table would hide it.
bool wczytaj_z(const std::string& katalog, blad_tablicy& wynik)
{
    const std::string sciezka = katalog + plik_tablicy;
    std::FILE* plik = nullptr;
    const otwarcie o = platforma_otworz(sciezka, plik);
    if (o == otwarcie::brak)
        return false;
    if (o == otwarcie::otwarty) {
        wynik = wczytaj_tablice(plik);
        std::fclose(plik);
    } else {
        wynik = {blad_tablicy::nie_otwarto, 0};
    }
    // Looked up only now: the path costs nothing when the table is good.
    if (wynik.rodzaj != blad_tablicy::brak)
        wynik.plik = platforma_pelna_sciezka(sciezka);
    return true;
}

}  // namespace

// The working folder, the program's own, and the one an installed copy keeps
// (in ../share/dzielniki on Linux), in this order.
blad_tablicy odczyt_danych()
{
    blad_tablicy wynik;
    std::vector<std::string> szukane = {""};
    if (wczytaj_z(szukane.back(), wynik))
        return wynik;
    const std::string katalog = platforma_katalog_programu();
    const std::string zainstalowana = DZIELNIKI_TABLICA_WZGLEDEM_PROGRAMU;
    if (!katalog.empty()) {
        szukane.push_back(katalog);
        if (!zainstalowana.empty())
            szukane.push_back(katalog + zainstalowana + "/");
    }
    for (std::size_t i = 1; i < szukane.size(); ++i)
        if (wczytaj_z(szukane[i], wynik))
            return wynik;
    wynik.rodzaj = blad_tablicy::nie_znaleziono;
    for (const std::string& k : szukane) {
        const std::string miejsce = platforma_pelna_sciezka(k.empty() ? "." : k);
        // The program may be started in its own folder.
        if (std::find(wynik.miejsca.begin(), wynik.miejsca.end(), miejsce) == wynik.miejsca.end())
            wynik.miejsca.push_back(miejsce);
    }
    return wynik;
}
