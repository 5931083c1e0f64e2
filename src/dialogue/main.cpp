#include "dialog.h"
#include "platforma.h"
#include "tablica.h"
#include "wspolne.h"

#include <iostream>

namespace {

// The error line, on standard error. A window that closes with the program
// (a double-click) keeps it on screen until a key is pressed.
int blad_startu(const blad_tablicy& blad)
{
    std::cerr << opis_bledu(blad) << '\n';
    if (platforma_wlasne_okno() && platforma_klawiatura()) {
        std::cerr << "Wcisnij dowolny klawisz..." << std::flush;
        platforma_klawisz();
        std::cerr << '\n';
    }
    return 1;
}

}  // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    const blad_tablicy blad = odczyt_danych();
    if (blad.rodzaj != blad_tablicy::brak)
        return blad_startu(blad);
    tryb_konsoli konsola;
    konsola.klawiatura = platforma_klawiatura();
    konsola.ekran = platforma_ekran();
    splukiwanie_linii = konsola.ekran;
    if (konsola.klawiatura)
        platforma_start();
    konsola.edytor = platforma_edytor_start();
    return dialog(std::cin, std::cout, konsola);
}
