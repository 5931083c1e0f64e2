#include "lista.h"

#include "wspolne.h"

#include <charconv>

bool splukiwanie_linii = true;

namespace {

// The longest item with its separator: a sign, 19 digits, ", ".
constexpr std::size_t najdluzsza_pozycja = 22;

}  // namespace

// A row is put together in a buffer and written at once: a stream insertion
// per number costs many times more than the digits themselves.
void wypisz_liste(std::ostream& wy, const calkowita* pozycje, std::int32_t ile,
                  int w_wierszu, int konce_linii)
{
    char wiersz[16 * najdluzsza_pozycja];
    char* koniec = wiersz;
    for (std::int32_t i = 1; i <= ile; ++i) {
        if (koniec + najdluzsza_pozycja > wiersz + sizeof wiersz) {
            wy.write(wiersz, koniec - wiersz);
            koniec = wiersz;
        }
        koniec = std::to_chars(koniec, wiersz + sizeof wiersz, pozycje[i - 1]).ptr;
        *koniec++ = i == ile ? '.' : ',';
        *koniec++ = ' ';
        if (i % w_wierszu == 0) {
            wy.write(wiersz, koniec - wiersz);
            koniec = wiersz;
            for (int k = 0; k < konce_linii; ++k)
                wy << koniec_linii;
            wy << wciecie;
        }
    }
    wy.write(wiersz, koniec - wiersz);
}
