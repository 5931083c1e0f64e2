#include "analiza.h"
#include "lista.h"
#include "rozklad.h"
#include "wspolne.h"

void sekcja_czynnikow(std::ostream& wy)
{
    wy << koniec_linii << "Rozklad na czynniki pierwsze:" << koniec_linii;
    rozloz_liczbe();
    ilosc = ilosc_czynnikow;
    wy << koniec_linii << wciecie;
    wypisz_liste(wy, dz_p, ilosc, czynniki_w_wierszu, konce_linii_czynnikow);
}
