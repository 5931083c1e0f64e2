#include "dluga_sciezka.h"
#include "nazwa_przypadku.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring plik = L"\\liczby_pierwsze.txt";  // 20 characters

// A folder name `n` characters long.
std::wstring folder(std::size_t n) { return std::wstring(n, L'x'); }

struct przypadek {
    const char* nazwa;
    std::wstring sciezka;
    std::wstring oczekiwana;
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.nazwa; }

class DlugaSciezka : public testing::TestWithParam<przypadek> {};

TEST_P(DlugaSciezka, OtwieraSieWKazdejDlugosci)
{
    EXPECT_EQ(dluga_sciezka(GetParam().sciezka), GetParam().oczekiwana);
}

// "C:\" is 3 characters and "\\serwer\udzial\" 16: with a folder of n and
// the file name the paths are n + 23 and n + 36 long.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, DlugaSciezka,
    testing::Values(
        przypadek{"dysk_krotka", L"C:\\a" + plik, L"C:\\a" + plik},
        przypadek{"dysk_259_miesci_sie", L"C:\\" + folder(236) + plik, L"C:\\" + folder(236) + plik},
        przypadek{"dysk_260_juz_nie", L"C:\\" + folder(237) + plik,
                  L"\\\\?\\C:\\" + folder(237) + plik},
        przypadek{"dysk_300", L"D:\\" + folder(277) + plik, L"\\\\?\\D:\\" + folder(277) + plik},
        przypadek{"unc_krotka", L"\\\\serwer\\udzial\\a" + plik, L"\\\\serwer\\udzial\\a" + plik},
        przypadek{"unc_300", L"\\\\serwer\\udzial\\" + folder(264) + plik,
                  L"\\\\?\\UNC\\serwer\\udzial\\" + folder(264) + plik},
        przypadek{"juz_z_prefiksem", L"\\\\?\\C:\\" + folder(300) + plik,
                  L"\\\\?\\C:\\" + folder(300) + plik},
        przypadek{"urzadzenie", L"\\\\.\\C:\\" + folder(300) + plik,
                  L"\\\\.\\C:\\" + folder(300) + plik}),
    nazwa_przypadku());

// The lengths the cases rely on, counted once more.
TEST(DlugaSciezka, DlugosciPrzypadkow)
{
    EXPECT_EQ((L"C:\\" + folder(236) + plik).size(), 259u);
    EXPECT_EQ((L"C:\\" + folder(237) + plik).size(), max_path);
    EXPECT_EQ((L"\\\\serwer\\udzial\\" + folder(264) + plik).size(), 300u);
}

}  // namespace
