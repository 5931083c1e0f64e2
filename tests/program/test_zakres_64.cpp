// The whole 64-bit range end to end, numbers given as arguments: reports
// against GNU factor as a second oracle, and the number with most divisors.
// Under wine too (windows.potok), where the same bytes must come out.
#include "oczekiwane.h"
#include "pod_wine.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The dialogue's report without the menu line: what an argument gets.
std::string bez_menu(const std::string& raport)
{
    return raport.substr(0, raport.size() - menu.size() - 1);
}

bool jest_factor() { return std::system("command -v factor > /dev/null 2>&1") == 0; }

// GNU factor's answer for each number: "n: p q r" a line.
std::vector<std::vector<std::int64_t>> czynniki_gnu(const std::vector<std::int64_t>& liczby)
{
    std::string polecenie = "factor";
    for (std::int64_t n : liczby)
        polecenie += " " + std::to_string(n);
    std::FILE* f = popen(polecenie.c_str(), "r");
    std::string tekst;
    char bufor[4096];
    for (std::size_t n; f != nullptr && (n = std::fread(bufor, 1, sizeof bufor, f)) > 0;)
        tekst.append(bufor, n);
    if (f != nullptr)
        pclose(f);
    std::vector<std::vector<std::int64_t>> wynik;
    std::istringstream linie(tekst);
    for (std::string linia; std::getline(linie, linia);) {
        std::istringstream slowa(linia.substr(linia.find(':') + 1));
        wynik.emplace_back();
        for (std::int64_t p; slowa >> p;)
            wynik.back().push_back(p);
    }
    return wynik;
}

// Random numbers of 2 to 63 bits (seed fixed), each report as GNU factor's
// factors make it: the same factors, and divisors built from them.
TEST_TAKZE_POD_WINE(Zakres64, JakGnuFactor)
{
    if (!jest_factor())
        GTEST_SKIP() << "GNU factor (coreutils) is not installed: the second oracle is missing";
    std::mt19937_64 los(2026);
    std::vector<std::int64_t> liczby;
    for (int i = 0; i < 400; ++i)
        liczby.push_back(static_cast<std::int64_t>((los() >> (1 + los() % 62)) | 2));
    const std::vector<std::vector<std::int64_t>> czynniki = czynniki_gnu(liczby);
    ASSERT_EQ(czynniki.size(), liczby.size());
    std::vector<std::string> argumenty = {"--"};
    std::string oczekiwane;
    for (std::size_t i = 0; i < liczby.size(); ++i) {
        argumenty.push_back(std::to_string(liczby[i]));
        oczekiwane += (i ? "\n" : "") + bez_menu(raport_z_czynnikow(liczby[i], czynniki[i]));
    }
    const wynik_procesu w = uruchom(badany_program(), "", "", argumenty);
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.wyjscie, oczekiwane);
}

// 161280 divisors, 2.17 MB of report: in full, and in little memory.
TEST_TAKZE_POD_WINE(Zakres64, NajwiecejDzielnikow)
{
    const std::vector<std::int64_t> czynniki = {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 5, 5, 7, 7,
                                                11, 13, 17, 19, 23, 29, 31, 37, 41};
    const wynik_procesu jeden = uruchom(badany_program(), "", "", {"1"});
    const wynik_procesu w = uruchom(badany_program(), "", "", {"9200527969062830400"});
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.wyjscie, bez_menu(raport_z_czynnikow(9200527969062830400, czynniki)));
    // The peak counts the test's own copy before the program starts: only the
    // growth over a report on 1 is the program's.
    if (wine() == nullptr) {
        EXPECT_LE(w.pamiec_kb, jeden.pamiec_kb + 4 * 1024) << "report on 1: " << jeden.pamiec_kb << " KiB";
    }
}

// Numbers pasted from elsewhere, 19 digits and signs, at the prompt.
TEST_TAKZE_POD_WINE(Zakres64, DlugieLiczbyWDialogu)
{
    const wynik_procesu w = uruchom(
        badany_program(), "-9223372036854775807\nn+9223372036854775807\nn9223372036854775808\n5\nk");
    EXPECT_EQ(w.wyjscie,
              zacheta +
                  raport_z_czynnikow(-9223372036854775807, {7, 7, 73, 127, 337, 92737, 649657}) +
                  "\n\n" + zacheta + raport_najwiekszej_64() + "\n\n" + zacheta + poza_zakresem +
                  "\n" + zacheta + raport_5 + zakonczenie);
    EXPECT_EQ(w.status, 0);
}

}  // namespace
