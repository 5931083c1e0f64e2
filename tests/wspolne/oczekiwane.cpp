#include "oczekiwane.h"

#include "tablica.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

void zaladuj_tablice()
{
    // Loader tests leave their own tables behind; put the real one back.
    const std::vector<std::int32_t>& p = pierwsze_200000();
    if (!std::equal(p.begin(), p.end(), liczby_p))
        std::copy(p.begin(), p.end(), liczby_p);
}

std::string plik_testow(const std::string& nazwa)
{
    std::ifstream plik(std::string(TESTY_ZRODLA) + "/" + nazwa, std::ios::binary);
    std::ostringstream tresc;
    tresc << plik.rdbuf();
    std::string wynik = tresc.str();
    if (!wynik.empty() && wynik.back() == '\n')
        wynik.pop_back();
    return wynik;
}

namespace {

const std::string wciecie = "           ";

// Each item with ", " after it (". " after the last), and after every full
// row the given line ends and the indent.
std::string lista(const std::vector<std::int32_t>& pozycje, std::size_t w_wierszu,
                  const std::string& konce_linii)
{
    std::string wynik;
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        wynik += std::to_string(pozycje[i]) + (i + 1 == pozycje.size() ? ". " : ", ");
        if ((i + 1) % w_wierszu == 0)
            wynik += konce_linii + wciecie;
    }
    return wynik;
}

}  // namespace

std::vector<std::int32_t> dzielniki_w_parach(std::int64_t n)
{
    std::vector<std::int32_t> wynik;
    for (std::int64_t d = 1; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        wynik.push_back(static_cast<std::int32_t>(d));
        if (d * d != n)
            wynik.push_back(static_cast<std::int32_t>(n / d));
    }
    return wynik;
}

std::string raport_wzorcowy(std::int32_t n)
{
    const std::vector<std::int32_t> d = dzielniki_w_parach(n);
    return "Liczba: " + std::to_string(n) + "       Ilosc dzielnikow: " + std::to_string(d.size()) +
           "\n\nDzielniki: " + lista(d, 8, "\n") + "\nRozklad na czynniki pierwsze:\n\n" +
           wciecie + lista(czynniki_pierwsze(n), 10, "\n\n") + "\n\n" + menu;
}
