/*
 * Gives the tests the real prime table, a report captured as text, and temporary files. The report
 * depends on globals: the table and `liczba` must be set before the sections are written.
 */
#include "pomoc.h"

#include "analiza.h"
#include "tablica.h"
#include "wspolne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

void zaladuj_tablice()
{
    // Loader tests leave their own tables behind; put the real one back.
    const std::vector<std::int32_t>& p = pierwsze_200000();
    if (!std::equal(p.begin(), p.end(), liczby_p))
        std::copy(p.begin(), p.end(), liczby_p);
}

std::string raport(std::int32_t n)
{
    zaladuj_tablice();
    std::ostringstream wy;
    liczba = n;
    sekcja_dzielnikow(wy);
    sekcja_czynnikow(wy);
    return wy.str();
}

std::string nowy_katalog()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string wzor = std::string(tmp ? tmp : "/tmp") + "/dzielniki-test-XXXXXX";
    // mkdtemp writes the folder's name over the X's, so it needs a writable buffer ending in a
    // null character. On failure the test is marked failed and an empty path returned.
    std::vector<char> bufor(wzor.begin(), wzor.end());
    bufor.push_back('\0');
    const char* katalog = mkdtemp(bufor.data());
    EXPECT_NE(katalog, nullptr);
    return katalog ? katalog : "";
}

void zapisz_plik(const std::string& sciezka, const std::string& tresc)
{
    std::ofstream plik(sciezka, std::ios::binary);
    plik << tresc;
}
