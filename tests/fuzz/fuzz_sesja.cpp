// A whole piped session over arbitrary input, against a reference reader of
// the fuzzer's own: from the input bytes alone it works out every prompt,
// message, report and menu answer, and the output must be exactly that.
#include "dialog.h"
#include "oczekiwane.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool bialy(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string> slowa_linii(const std::string& linia)
{
    std::vector<std::string> wynik;
    std::string slowo;
    for (char c : linia + ' ') {
        if (!bialy(c)) {
            slowo += c;
        } else if (!slowo.empty()) {
            wynik.push_back(slowo);
            slowo.clear();
        }
    }
    return wynik;
}

// A sign, then ASCII digits only, within 64 bits: the number, else the message.
bool liczba_ze_slowa(const std::string& slowo, std::int64_t& n, std::string& komunikat)
{
    const std::size_t od = !slowo.empty() && (slowo[0] == '-' || slowo[0] == '+') ? 1 : 0;
    const std::uint64_t poza = 10000000000000000000u;  // 10^19, past the range: held there
    std::uint64_t wartosc = 0;
    for (std::size_t i = od; i < slowo.size(); ++i) {
        if (slowo[i] < '0' || slowo[i] > '9') {
            komunikat = nie_liczba;
            return false;
        }
        const auto cyfra = static_cast<std::uint64_t>(slowo[i] - '0');
        wartosc = wartosc >= poza / 10 ? poza : wartosc * 10 + cyfra;
    }
    if (od == slowo.size()) {
        komunikat = nie_liczba;
        return false;
    }
    const std::uint64_t granica = slowo[0] == '-' ? 9223372036854775808u : 9223372036854775807u;
    if (wartosc > granica) {
        komunikat = poza_zakresem;
        return false;
    }
    n = slowo[0] == '-' ? static_cast<std::int64_t>(0 - wartosc) : static_cast<std::int64_t>(wartosc);
    return true;
}

// The factors the program printed in the report that starts at `od` of its
// output, if they are primes (by the tests' own test), non-decreasing, and
// multiply to |n|; else none, and the report expected cannot match.
bool czynniki_z_wyjscia(const std::string& wyjscie, std::size_t od, std::int64_t n,
                        std::vector<std::int64_t>& czynniki)
{
    const std::string naglowek = "Rozklad na czynniki pierwsze:\n\n           ";
    std::size_t p = wyjscie.find(naglowek, od);
    if (p == std::string::npos)
        return false;
    p += naglowek.size();
    const std::uint64_t modul = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::uint64_t iloczyn = 1;
    for (bool koniec = false; !koniec;) {
        std::uint64_t c = 0;
        const std::size_t poczatek = p;
        for (; p < wyjscie.size() && wyjscie[p] >= '0' && wyjscie[p] <= '9' && p - poczatek < 19; ++p)
            c = c * 10 + static_cast<std::uint64_t>(wyjscie[p] - '0');
        if (p == poczatek || p + 1 >= wyjscie.size() || wyjscie[p + 1] != ' ')
            return false;
        koniec = wyjscie[p] == '.';
        if (!koniec && wyjscie[p] != ',')
            return false;
        p += 2;
        if (czynniki.size() % 10 == 9 && wyjscie.compare(p, 13, "\n\n           ") == 0)
            p += 13;
        if (!pierwsza_testowa(c) || (!czynniki.empty() && static_cast<std::uint64_t>(czynniki.back()) > c) ||
            c > modul / iloczyn)
            return false;
        iloczyn *= c;
        czynniki.push_back(static_cast<std::int64_t>(c));
    }
    return iloczyn == modul;
}

// The input of a pipe: lines for the numbers, single characters for the menu.
struct czytnik {
    explicit czytnik(const std::string& wejscie) : we(wejscie) {}

    const std::string& we;
    std::size_t poz = 0;
    std::vector<std::string> slowa;  // still unused on the current line
    std::size_t nastepne = 0;

    // A line ends at LF or at CR, whichever comes first.
    bool linia(std::string& wynik)
    {
        if (poz == we.size())
            return false;
        const std::size_t koniec = std::min(we.find_first_of("\n\r", poz), we.size());
        wynik = we.substr(poz, koniec - poz);
        poz = std::min(koniec + 1, we.size());
        return true;
    }
    // The next word, reading lines as needed; false at the end of input.
    bool slowo(std::string& wynik)
    {
        std::string l;
        while (nastepne == slowa.size()) {
            if (!linia(l))
                return false;
            slowa = slowa_linii(l);
            nastepne = 0;
        }
        wynik = slowa[nastepne++];
        return true;
    }
    void porzuc_linie() { nastepne = slowa.size(); }
    // The first of N, C and K in either case, or N for a digit or a sign,
    // which is left for the next number; at the end of input N while the
    // current line holds a word, else K.
    char klawisz()
    {
        const std::size_t p = we.find_first_of("nNcCkK0123456789+-", poz);
        if (p == std::string::npos) {
            poz = we.size();
            return nastepne < slowa.size() ? 'n' : 'k';
        }
        if (std::string("nNcCkK").find(we[p]) == std::string::npos) {
            poz = p;
            return 'n';
        }
        poz = p + 1;
        return static_cast<char>(we[p] | 0x20);
    }
};

// Within 32 bits the report is worked out here from the sieve; past them the
// factors are taken from the program's output (`wyjscie`), checked, and the
// report is built from them.
std::string oczekiwane_wyjscie(const std::string& we, const std::string& wyjscie)
{
    czytnik c{we};
    std::string wy;
    for (;;) {
        wy += zacheta;
        std::string slowo, komunikat;
        std::int64_t n = 0;
        if (!c.slowo(slowo))
            return wy + zakonczenie;
        if (!liczba_ze_slowa(slowo, n, komunikat)) {
            wy += komunikat + "\n";
            c.porzuc_linie();
            continue;
        }
        std::vector<std::int64_t> czynniki;
        if (n >= -2147483647 - 1 && n <= 2147483647)
            wy += raport_wzorcowy(n) + "\n\n";
        else if (czynniki_z_wyjscia(wyjscie, wy.size(), n, czynniki))
            wy += raport_z_czynnikow(n, czynniki) + "\n\n";
        else
            return wy + "(no factors to check)";
        if (c.klawisz() == 'k')
            return wy + pozegnanie + "\n";
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zaladuj_tablice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    const std::string wejscie(reinterpret_cast<const char*>(dane), rozmiar);
    std::istringstream we(wejscie);
    std::ostringstream wy;
    if (dialog(we, wy, tryb_konsoli{}) != 0 || wy.str() != oczekiwane_wyjscie(wejscie, wy.str()))
        std::abort();
    return 0;
}
