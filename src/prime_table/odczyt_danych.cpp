#include "platforma.h"
#include "tablica.h"

blad_tablicy odczyt_danych()
{
    std::FILE* plik = platforma_otworz(plik_tablicy);
    if (plik == nullptr)
        plik = platforma_otworz(platforma_katalog_programu() + plik_tablicy);
    if (plik == nullptr)
        return {blad_tablicy::nie_otwarto, 0};
    const blad_tablicy wynik = wczytaj_tablice(plik);
    std::fclose(plik);
    return wynik;
}
