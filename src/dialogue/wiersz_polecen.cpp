#include "wiersz_polecen.h"

#include "analiza.h"
#include "konfiguracja.h"
#include "platforma.h"
#include "tablica.h"
#include "wspolne.h"
#include "zapis.h"

#include <algorithm>
#include <string_view>

namespace {

// The help, around the paragraphs that the platform gives.
constexpr const char* pomoc_poczatek =
    "Uzycie: dzielniki\n"
    "        dzielniki [--] LICZBA...\n"
    "        dzielniki --help | -h | --version\n"
    "\n"
    "Dzielniki dodatnie i rozklad na czynniki pierwsze liczb calkowitych\n";
// After the range:
constexpr const char* pomoc_dialog =
    ".\n"
    "\n"
    "Bez argumentow program pyta o liczbe (\"Podaj liczbe:\"), a po kazdym\n"
    "raporcie czeka na jeden klawisz: N - nastepna liczba, C - nastepna liczba\n"
    "i czyszczenie ekranu, K - koniec programu.\n"
    "Z argumentami wypisuje raport o kazdej LICZBIE, z pustym wierszem miedzy\n"
    "raportami, i konczy prace; o nic nie pyta i nie czyta wejscia.\n"
    "\n"
    "Opcje:\n"
    "  -h, --help   ten opis (w Windows takze /?)\n"
    "  --version    wersja programu i licencja\n"
    "  --           koniec opcji: dalej same liczby\n"
    "\n";
constexpr const char* pomoc_kody_wyjscia =
    "\n"
    "Kod wyjscia: 0 - sukces; 1 - zla liczba, brak tablicy, blad odczytu\n"
    "albo blad zapisu; 2 - nieznana opcja.\n"
    "\n";

void pomoc(std::ostream& wy)
{
    const pomoc_systemu s = platforma_pomoc();
    wy << pomoc_poczatek << opis_zakresu() << pomoc_dialog << s.miejsca_tablicy
       << pomoc_kody_wyjscia << s.wiecej;
}

constexpr const char* tekst_wersji =
    "dzielniki " DZIELNIKI_WERSJA "\n"
    "Copyright (c) 2026 The dzielniki authors\n"
    "Licencja MIT: wolno uzywac, zmieniac i rozpowszechniac; bez zadnej gwarancji.\n";

// A leading - makes an option, unless a digit follows: -12 is a number.
bool wyglada_na_opcje(std::string_view argument)
{
    const bool minus = !argument.empty() && argument[0] == '-';
    const bool cyfra_po_minusie = argument.size() > 1 && cyfra(argument[1]);
    return (minus && !cyfra_po_minusie) || platforma_pytanie_o_pomoc(argument);
}

// Blanks around the number are allowed; anything more is not one number.
argument_liczbowy ocen_argument(std::string_view argument)
{
    argument_liczbowy wynik;
    wynik.tekst = std::string(argument);
    const std::vector<std::string_view> s = slowa(argument);
    if (s.size() == 1)
        wynik.ocena = ocen_liczbe(s[0], wynik.wartosc);
    return wynik;
}

// Sets what an option asks for; the first unknown one, or else the first
// answer asked for, wins.
void przyjmij_opcje(polecenie& p, std::string_view opcja)
{
    if (p.rodzaj == polecenie::nieznana_opcja)
        return;
    polecenie::rodzaj_polecenia rodzaj = polecenie::nieznana_opcja;
    if (opcja == "--help" || opcja == "-h" || platforma_pytanie_o_pomoc(opcja))
        rodzaj = polecenie::pomoc;
    else if (opcja == "--version")
        rodzaj = polecenie::wersja;
    if (rodzaj == polecenie::nieznana_opcja)
        p.opcja = std::string(opcja);
    if (rodzaj == polecenie::nieznana_opcja || p.rodzaj == polecenie::raporty)
        p.rodzaj = rodzaj;
}

bool jest_liczba(const argument_liczbowy& a) { return a.ocena == ocena_liczby::liczba; }

// The divisor and factor sections of `n`, closed by a line end.
void raport(calkowita n, std::ostream& wy)
{
    liczba = n;
    sekcja_dzielnikow(wy);
    sekcja_czynnikow(wy);
    wy << koniec_linii;
}

// Loads the table if any number is to be reported; false (said on `bledy`) if it cannot be used.
bool tablica_gotowa(const std::vector<argument_liczbowy>& liczby, std::ostream& bledy)
{
    if (std::none_of(liczby.begin(), liczby.end(), jest_liczba))
        return true;
    const blad_tablicy blad = odczyt_danych();
    if (blad.rodzaj == blad_tablicy::brak)
        return true;
    bledy << opis_bledu(blad) << '\n';
    return false;
}

// Nothing is asked between the reports, so line ends need not flush; the
// output stops at the first write that fails.
int raporty(const std::vector<argument_liczbowy>& liczby, std::ostream& wy, std::ostream& bledy)
{
    if (!tablica_gotowa(liczby, bledy))
        return 1;
    splukiwanie_linii = false;
    int status = 0;
    bool pierwszy = true;
    for (const argument_liczbowy& a : liczby) {
        if (!jest_liczba(a)) {
            // Flushed first, so a terminal shows the message in its place among the reports.
            if (!wyjscie_zapisane(wy))
                return 1;
            // Quoted, so that an empty or blank argument can be seen.
            bledy << "dzielniki: '" << a.tekst << "': " << opis_oceny(a.ocena) << '\n';
            status = 1;
            continue;
        }
        if (!pierwszy)
            wy << koniec_linii;
        pierwszy = false;
        raport(a.wartosc, wy);
        if (!wyjscie_dziala(wy))
            return 1;
    }
    return status;
}

}  // namespace

polecenie rozbierz_argumenty(int argc, const char* const* argv)
{
    polecenie p;
    if (argc <= 1)
        return p;
    p.rodzaj = polecenie::raporty;
    bool opcje = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (opcje && argument == "--")
            opcje = false;
        else if (opcje && wyglada_na_opcje(argument))
            przyjmij_opcje(p, argument);
        else
            p.liczby.push_back(ocen_argument(argument));
    }
    return p;
}

int wykonaj_polecenie(const polecenie& p, std::ostream& wy, std::ostream& bledy)
{
    switch (p.rodzaj) {
    case polecenie::nieznana_opcja:
        bledy << "dzielniki: nieznana opcja: '" << p.opcja << "' (pomoc: dzielniki --help)\n";
        return 2;
    case polecenie::pomoc:
        pomoc(wy);
        return 0;
    case polecenie::wersja:
        wy << tekst_wersji;
        return 0;
    case polecenie::raporty:
    case polecenie::dialog:
        break;
    }
    return raporty(p.liczby, wy, bledy);
}
