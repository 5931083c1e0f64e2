#include "dialog.h"
#include "platforma.h"
#include "tablica.h"
#include "wspolne.h"

#include <iostream>

int main()
{
    std::ios::sync_with_stdio(false);
    const blad_tablicy blad = odczyt_danych();
    if (blad.rodzaj != blad_tablicy::brak) {
        std::cerr << opis_bledu(blad) << '\n';
        return 1;
    }
    tryb_konsoli konsola;
    konsola.klawiatura = platforma_klawiatura();
    konsola.ekran = platforma_ekran();
    splukiwanie_linii = konsola.ekran;
    if (konsola.klawiatura)
        platforma_start();
    return dialog(std::cin, std::cout, konsola);
}
