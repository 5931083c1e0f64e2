// The documents against the program: what the READMEs and both man pages
// say of the options and the exit statuses is what --help says.
#include "dokumenty.h"
#include "nazwa_przypadku.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace {

using slowa = std::set<std::string>;

std::string pomoc_programu() { return uruchom(badany_program(), "", "", {"--help"}).wyjscie; }

// The lines of `tekst` after the line that starts with `poczatek` (that one
// too when `z_pierwsza`), up to an empty line.
std::vector<std::string> akapit(const std::string& tekst, const std::string& poczatek,
                                bool z_pierwsza)
{
    std::istringstream wejscie(tekst);
    std::string linia;
    std::vector<std::string> wynik;
    bool w_akapicie = false;
    while (std::getline(wejscie, linia)) {
        if (w_akapicie && linia.empty())
            break;
        const bool pierwsza = !w_akapicie && linia.compare(0, poczatek.size(), poczatek) == 0;
        if (w_akapicie || (pierwsza && z_pierwsza))
            wynik.push_back(linia);
        w_akapicie = w_akapicie || pierwsza;
    }
    return wynik;
}

// The options of the help's "Opcje:" list: its first column, split at commas.
slowa opcje_z_pomocy(const std::string& pomoc)
{
    slowa wynik;
    for (const std::string& linia : akapit(pomoc, "Opcje:", false)) {
        const std::size_t poczatek = linia.find_first_not_of(' ');
        std::istringstream kolumna(linia.substr(poczatek, linia.find("  ", poczatek) - poczatek));
        std::string opcja;
        while (std::getline(kolumna >> std::ws, opcja, ','))
            wynik.insert(opcja);
    }
    return wynik;
}

std::vector<std::string> podziel(const std::string& tekst, const std::string& separator)
{
    std::vector<std::string> wynik;
    std::size_t od = 0, do_ = 0;
    while ((do_ = tekst.find(separator, od)) != std::string::npos) {
        wynik.push_back(tekst.substr(od, do_ - od));
        od = do_ + separator.size();
    }
    wynik.push_back(tekst.substr(od));
    return wynik;
}

// Each exit status of the help ("Kod wyjscia: 0 - sukces; 1 - a, b albo c; ...")
// with its causes.
std::map<std::string, std::vector<std::string>> kody_z_pomocy(const std::string& pomoc)
{
    std::string tekst;
    for (const std::string& linia : akapit(pomoc, "Kod wyjscia:", true))
        tekst += (tekst.empty() ? "" : " ") + linia;
    tekst = std::regex_replace(tekst, std::regex("^Kod wyjscia: |\\.$"), "");
    std::map<std::string, std::vector<std::string>> wynik;
    for (const std::string& kod : podziel(tekst, "; ")) {
        const std::size_t myslnik = kod.find(" - ");
        if (myslnik != std::string::npos)
            wynik[kod.substr(0, myslnik)] =
                podziel(std::regex_replace(kod.substr(myslnik + 3), std::regex(" albo "), ", "), ", ");
    }
    return wynik;
}

// A man page's source lines as plain words: no requests, no quotes, \- as -.
std::string jako_tekst(const std::string& zrodlo)
{
    std::string t = std::regex_replace(zrodlo, std::regex("^\\.[A-Za-z]+ ?", std::regex::multiline), "");
    t = std::regex_replace(t, std::regex("\\\\-"), "-");
    t = std::regex_replace(t, std::regex("\"|\\\\f[BIRP]|\\\\&"), "");
    return std::regex_replace(t, std::regex("\\s+"), " ");
}

// Polish letters as the program writes them: in plain ASCII, and in lower case.
std::string bez_polskich_liter(std::string t)
{
    static const std::pair<const char*, const char*> litery[] = {
        {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"}, {"ś", "s"},
        {"ź", "z"}, {"ż", "z"}, {"Ą", "a"}, {"Ć", "c"}, {"Ę", "e"}, {"Ł", "l"}, {"Ń", "n"},
        {"Ó", "o"}, {"Ś", "s"}, {"Ź", "z"}, {"Ż", "z"}};
    for (const auto& [polska, ascii] : litery)
        t = std::regex_replace(t, std::regex(polska), ascii);
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// The entries of a man page's section: each .TP's tag line, and the text after it.
std::vector<std::pair<std::string, std::string>> pozycje(const std::string& sekcja)
{
    std::vector<std::pair<std::string, std::string>> wynik;
    std::istringstream wejscie(sekcja);
    std::string linia;
    bool etykieta = false;
    while (std::getline(wejscie, linia)) {
        if (linia == ".TP") {
            etykieta = true;
        } else if (etykieta) {
            wynik.emplace_back(linia, "");
            etykieta = false;
        } else if (!wynik.empty()) {
            wynik.back().second += linia + "\n";
        }
    }
    return wynik;
}

struct strona {
    const char* nazwa;
    std::string plik;
    std::string opcje;
    std::string kody;
};

void PrintTo(const strona& s, std::ostream* os) { *os << s.nazwa; }

class Dokumenty : public testing::TestWithParam<strona> {};

// Every option of the help has an entry, and every entry is an option of the help.
TEST_P(Dokumenty, OpcjeJakWPomocy)
{
    slowa opcje;
    const std::regex opcja("(\\\\-)+[a-z]*");
    for (const auto& [etykieta, tekst] : pozycje(sekcja_man(GetParam().plik, GetParam().opcje)))
        for (std::sregex_iterator o(etykieta.begin(), etykieta.end(), opcja), koniec; o != koniec; ++o)
            opcje.insert(std::regex_replace(o->str(), std::regex("\\\\-"), "-"));
    const slowa z_pomocy = opcje_z_pomocy(pomoc_programu());
    EXPECT_EQ(opcje, z_pomocy);
    EXPECT_EQ(z_pomocy, (slowa{"-h", "--help", "--version", "--"}))
        << "the help's options as the test reads them";
}

// The numbered statuses are those of the help (then 128 + a signal's number).
TEST_P(Dokumenty, KodyWyjsciaJakWPomocy)
{
    slowa kody, z_pomocy;
    for (const auto& [etykieta, tekst] : pozycje(sekcja_man(GetParam().plik, GetParam().kody)))
        if (std::regex_match(etykieta, std::regex("\\.B \\d+")))
            kody.insert(etykieta.substr(3));
    for (const auto& [kod, przyczyny] : kody_z_pomocy(pomoc_programu()))
        z_pomocy.insert(kod);
    EXPECT_EQ(kody, z_pomocy);
    EXPECT_EQ(z_pomocy, (slowa{"0", "1", "2"})) << "the help's statuses as the test reads them";
}

INSTANTIATE_TEST_SUITE_P(
    Strony, Dokumenty,
    testing::Values(strona{"angielska", "doc/dzielniki.1.in", "OPTIONS", "EXIT STATUS"},
                    strona{"polska", "doc/dzielniki.pl.1.in", "OPCJE", "KOD WYJŚCIA"}),
    nazwa_przypadku());

// The Polish page names each cause that the help gives for a status, in the
// same words (with their Polish letters).
TEST(DokumentyPolskie, PrzyczynyKodowJakWPomocy)
{
    std::map<std::string, std::string> opisy;
    for (const auto& [etykieta, tekst] : pozycje(sekcja_man("doc/dzielniki.pl.1.in", "KOD WYJŚCIA")))
        opisy[etykieta.substr(3)] = bez_polskich_liter(jako_tekst(tekst));
    const auto kody = kody_z_pomocy(pomoc_programu());
    ASSERT_EQ(kody.at("1").size(), 4u) << "the causes of status 1 as the test reads them";
    for (const auto& [kod, przyczyny] : kody)
        for (const std::string& przyczyna : przyczyny)
            EXPECT_NE(opisy[kod].find(przyczyna), std::string::npos)
                << "status " << kod << " lacks \"" << przyczyna << "\": " << opisy[kod];
}

// The Polish README shows the help as the program prints it.
TEST(DokumentyPolskie, ReadmePokazujePomoc)
{
    const std::string pomoc = blok_po("README.pl.md", "$ dzielniki --help");
    EXPECT_NE(pomoc.find("Uzycie: dzielniki"), std::string::npos);
    EXPECT_EQ(pomoc, pomoc_programu());
}

}  // namespace
