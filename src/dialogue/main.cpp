#include "dialog.h"
#include "platforma.h"
#include "tablica.h"
#include "wiersz_polecen.h"
#include "wspolne.h"
#include "zapis.h"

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

int rozmowa()
{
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
    return dialog(platforma_wejscie(), std::cout, konsola);
}

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const polecenie p = rozbierz_argumenty(argc, argv);
    if (p.rodzaj != polecenie::dialog)
        return status_po_zapisie(std::cout, std::cerr, wykonaj_polecenie(p, std::cout, std::cerr));
    // The read error is looked at once the dialogue is over, not before it starts.
    const int status = rozmowa();
    const int po_odczycie = status_po_odczycie(platforma_blad_odczytu(), std::cerr, status);
    return status_po_zapisie(std::cout, std::cerr, po_odczycie);
}
