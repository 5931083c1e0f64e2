#include "odczyt_liczby.h"

#include <limits>

namespace {

bool cyfra(int znak) { return znak >= '0' && znak <= '9'; }

void pomin_linie(std::istream& we)
{
    we.clear();
    we.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace

odczyt czytaj_liczbe(std::istream& we, std::int32_t& wynik)
{
    we >> std::ws;
    if (we.peek() == std::istream::traits_type::eof())
        return odczyt::koniec;

    const bool ujemna = we.peek() == '-';
    if (ujemna || we.peek() == '+')
        we.get();
    if (!cyfra(we.peek())) {
        pomin_linie(we);
        return odczyt::nie_liczba;
    }
    // Magnitude capped just past the range, so a long run of digits cannot overflow.
    const std::int64_t granica_modulu = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
    std::int64_t modul = 0;
    while (cyfra(we.peek())) {
        modul = modul * 10 + (we.get() - '0');
        if (modul > granica_modulu)
            modul = granica_modulu;
    }
    const std::int64_t wartosc = ujemna ? -modul : modul;
    if (wartosc < std::numeric_limits<std::int32_t>::min() ||
        wartosc > std::numeric_limits<std::int32_t>::max()) {
        pomin_linie(we);
        return odczyt::poza_zakresem;
    }
    wynik = static_cast<std::int32_t>(wartosc);
    return odczyt::liczba;
}
