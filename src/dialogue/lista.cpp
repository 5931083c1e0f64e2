#include "lista.h"

#include "wspolne.h"

bool splukiwanie_linii = true;

void wypisz_liste(std::ostream& wy, const std::int32_t* pozycje, std::int32_t ile,
                  int w_wierszu, int konce_linii)
{
    for (std::int32_t i = 1; i <= ile; ++i) {
        wy << pozycje[i - 1] << (i == ile ? ". " : ", ");
        if (i % w_wierszu == 0) {
            for (int k = 0; k < konce_linii; ++k)
                wy << koniec_linii;
            wy << wciecie;
        }
    }
}
