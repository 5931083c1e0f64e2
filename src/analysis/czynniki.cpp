/*
 * Prints the prime factors of `liczba`, which rozloz_liczbe leaves in dz_p.
 */
#include "analiza.h"
#include "lista.h"
#include "rozklad.h"
#include "wspolne.h"

void sekcja_czynnikow(std::ostream& wy)
{
    tekst_raportu t(wy);
    t.koniec_linii();
    t.tekst("Rozklad na czynniki pierwsze:");
    t.koniec_linii();
    rozloz_liczbe();
    // Replaces the divisor count: for 12, 6 becomes 3 (2, 2, 3).
    ilosc = ilosc_czynnikow;
    t.koniec_linii();
    t.tekst(wciecie);
    t.lista(dz_p, ilosc, czynniki_w_wierszu, konce_linii_czynnikow);
}
