/*
 * Computes the expected reports independently of the program and restores the shared prime table
 * liczby_p. A report is put together from a list of divisors and a list of prime factors. The
 * divisors come either from trial division or, for numbers too large for that, from known factors;
 * both ways give the same order of pairs, so one formatter serves both.
 */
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
    // Only one line end is taken off; further empty lines at the end stay.
    if (!wynik.empty() && wynik.back() == '\n')
        wynik.pop_back();
    return wynik;
}

namespace {

const std::string wciecie = "           ";

// Each item with ", " after it (". " after the last), and after every full
// row the given line ends and the indent.
std::string lista(const std::vector<std::int64_t>& pozycje, std::size_t w_wierszu,
                  const std::string& konce_linii)
{
    std::string wynik;
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        wynik += std::to_string(pozycje[i]) + (i + 1 == pozycje.size() ? ". " : ", ");
        // This holds for the last item too: exactly 8 divisors in rows of 8 end with ". ", a line
        // end and the indent.
        if ((i + 1) % w_wierszu == 0)
            wynik += konce_linii + wciecie;
    }
    return wynik;
}

std::string raport(std::int64_t n, const std::vector<std::int64_t>& dzielniki,
                   const std::vector<std::int64_t>& czynniki)
{
    return "Liczba: " + std::to_string(n) + "       Ilosc dzielnikow: " +
           std::to_string(dzielniki.size()) + "\n\nDzielniki: " + lista(dzielniki, 8, "\n") +
           "\nRozklad na czynniki pierwsze:\n\n" + wciecie + lista(czynniki, 10, "\n\n") +
           "\n\n" + menu;
}

}  // namespace

std::vector<std::int64_t> dzielniki_w_parach(std::int64_t n)
{
    std::vector<std::int64_t> wynik;
    // For 12 this gives 1, 12, 2, 6, 3, 4. For zero or a negative number the condition fails at
    // once and the list is empty.
    for (std::int64_t d = 1; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        wynik.push_back(d);
        if (d * d != n)
            wynik.push_back(n / d);
    }
    return wynik;
}

std::vector<std::int64_t> dzielniki_z_czynnikow(std::int64_t n, const std::vector<std::int64_t>& czynniki)
{
    std::vector<std::int64_t> wszystkie = {1};
    // Each pass takes one run of equal factors, so they must be grouped. For 2, 2, 3 the list
    // grows from 1 to 1, 2, 4 and then to 1, 2, 4, 3, 6, 12.
    for (std::size_t i = 0, j = 0; i < czynniki.size(); i = j) {
        while (j < czynniki.size() && czynniki[j] == czynniki[i])
            ++j;
        // The size is fixed before the loop, which appends to the same list; otherwise the new
        // products would be multiplied again.
        const std::size_t dotad = wszystkie.size();
        for (std::size_t k = 0; k < dotad; ++k) {
            std::int64_t d = wszystkie[k];
            for (std::size_t w = i; w < j; ++w)
                wszystkie.push_back(d *= czynniki[i]);
        }
    }
    std::sort(wszystkie.begin(), wszystkie.end());
    std::vector<std::int64_t> wynik;
    for (std::int64_t d : wszystkie) {
        // Dividing avoids d * d, which could overflow near 2^63. For 12 the loop stops at 4, as 12
        // / 4 is 3 and that pair is already listed.
        if (d > n / d)
            break;
        wynik.push_back(d);
        if (d != n / d)
            wynik.push_back(n / d);
    }
    return wynik;
}

std::string raport_wzorcowy(std::int64_t n)
{
    return raport(n, dzielniki_w_parach(n), czynniki_pierwsze(n));
}

std::string raport_z_czynnikow(std::int64_t n, const std::vector<std::int64_t>& czynniki)
{
    // A negative number has no divisors in the report, and multiplying out the 63 twos of -2^63
    // would overflow.
    return raport(n, n > 0 ? dzielniki_z_czynnikow(n, czynniki) : std::vector<std::int64_t>{},
                  czynniki);
}

std::string raport_najwiekszej_64()
{
    return raport_z_czynnikow(9223372036854775807, {7, 7, 73, 127, 337, 92737, 649657});
}

std::string raport_najmniejszej_64()
{
    // Written as a subtraction because 9223372036854775808 alone does not fit in a signed 64-bit
    // integer.
    return raport_z_czynnikow(-9223372036854775807 - 1, std::vector<std::int64_t>(63, 2));
}
