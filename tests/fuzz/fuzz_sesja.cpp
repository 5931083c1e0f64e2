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

// A sign, then ASCII digits only, within 32 bits: the number, else the message.
bool liczba_ze_slowa(const std::string& slowo, std::int32_t& n, std::string& komunikat)
{
    const std::size_t od = !slowo.empty() && (slowo[0] == '-' || slowo[0] == '+') ? 1 : 0;
    std::int64_t wartosc = 0;  // held at 2^40 once past the range
    for (std::size_t i = od; i < slowo.size(); ++i) {
        if (slowo[i] < '0' || slowo[i] > '9') {
            komunikat = nie_liczba;
            return false;
        }
        wartosc = std::min<std::int64_t>(wartosc * 10 + (slowo[i] - '0'), std::int64_t{1} << 40);
    }
    if (od == slowo.size()) {
        komunikat = nie_liczba;
        return false;
    }
    if (slowo[0] == '-')
        wartosc = -wartosc;
    if (wartosc < -2147483647 - 1 || wartosc > 2147483647) {
        komunikat = poza_zakresem;
        return false;
    }
    n = static_cast<std::int32_t>(wartosc);
    return true;
}

// The input of a pipe: lines for the numbers, single characters for the menu.
struct czytnik {
    explicit czytnik(const std::string& wejscie) : we(wejscie) {}

    const std::string& we;
    std::size_t poz = 0;
    std::vector<std::string> slowa;  // still unused on the current line
    std::size_t nastepne = 0;

    bool linia(std::string& wynik)
    {
        if (poz == we.size())
            return false;
        const std::size_t koniec = std::min(we.find('\n', poz), we.size());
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
    // The first of N, C and K in either case; K at the end of input.
    char klawisz()
    {
        const std::size_t p = we.find_first_of("nNcCkK", poz);
        poz = p == std::string::npos ? we.size() : p + 1;
        return p == std::string::npos ? 'k' : static_cast<char>(we[p] | 0x20);
    }
};

std::string oczekiwane_wyjscie(const std::string& we)
{
    czytnik c{we};
    std::string wy;
    for (;;) {
        wy += zacheta;
        std::string slowo, komunikat;
        std::int32_t n = 0;
        if (!c.slowo(slowo))
            return wy + zakonczenie;
        if (!liczba_ze_slowa(slowo, n, komunikat)) {
            wy += komunikat + "\n";
            c.porzuc_linie();
            continue;
        }
        wy += raport_wzorcowy(n) + "\n\n";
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
    if (dialog(we, wy, tryb_konsoli{}) != 0 || wy.str() != oczekiwane_wyjscie(wejscie))
        std::abort();
    return 0;
}
