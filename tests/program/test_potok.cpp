#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "sito.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct skrypt {
    const char* nazwa;
    std::string wejscie;
    std::string wyjscie;
};

void PrintTo(const skrypt& p, std::ostream* os) { *os << p.nazwa; }

class Skrypt : public testing::TestWithParam<skrypt> {};

TEST_P(Skrypt, CalaSesja)
{
    const wynik_procesu w = uruchom(badany_program(), GetParam().wejscie);
    EXPECT_EQ(w.wyjscie, GetParam().wyjscie);
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Potok, Skrypt,
    testing::Values(
        skrypt{"dwie_liczby", "360\nn\n12\nk\n",
               zacheta + raport_360 + "\n\n" + zacheta + raport_12 + zakonczenie},
        skrypt{"zle_wejscie_i_koniec_wejscia",
               "abc\n99999999999999999999 5\n-9223372036854775809\n0\nn-5",
               zacheta + nie_liczba + "\n" + zacheta + poza_zakresem + "\n" + zacheta +
                   poza_zakresem + "\n" + zacheta + raport_0 + "\n\n" + zacheta +
                   raport_minus_5 + zakonczenie},
        skrypt{"granice_zakresu", "2147483647\nn-2147483648\nk",
               zacheta + raport_najwiekszej + "\n\n" + zacheta + raport_najmniejszej + zakonczenie},
        skrypt{"granice_zakresu_64", "9223372036854775807\nn-9223372036854775808\nk",
               zacheta + raport_najwiekszej_64() + "\n\n" + zacheta + raport_najmniejszej_64() +
                   zakonczenie},
        // Nothing on a screen to clear: C writes no escape codes into a pipe.
        skrypt{"c_bez_czyszczenia", "1\nc2\nC7\nk",
               zacheta + raport_1 + "\n\n" + zacheta + raport_2 + "\n\n" + zacheta + raport_7 +
                   zakonczenie},
        skrypt{"puste_wejscie", "", zacheta + zakonczenie},
        skrypt{"same_puste_linie", "\n \n", zacheta + zakonczenie}),
    nazwa_przypadku());

// Output to a pipe is not flushed line by line, but all of it is out before
// the program waits for input.
TEST(Potok, WyjscieWidoczneZanimProgramCzeka)
{
    sesja_potoku s(badany_program());
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12\n");
    ASSERT_TRUE(s.czekaj_na(menu));
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na(pozegnanie));
    s.zamknij_wejscie();
    EXPECT_TRUE(s.czekaj_na(pozegnanie + "\n"));
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

struct zla_tablica {
    const char* nazwa;
    std::optional<std::string> tresc;  // none: no file at all
    const char* komunikat;
};

// The whole table, rising, with 4 in place of 3: the report on 9 would list
// 1 and 9 alone.
std::string bez_trojki()
{
    std::string tresc;
    for (std::int32_t p : pierwsze_200000())
        tresc += std::to_string(p == 3 ? 4 : p) + ",";
    return tresc;
}

void PrintTo(const zla_tablica& p, std::ostream* os) { *os << p.nazwa; }

class ZlaTablica : public testing::TestWithParam<zla_tablica> {};

// Nothing reaches standard output; one line on standard error; status 1.
TEST_P(ZlaTablica, KonczyProgramZKomunikatem)
{
    const katalog_tymczasowy roboczy, programu;
    if (GetParam().tresc)
        zapisz_plik(roboczy / "liczby_pierwsze.txt", *GetParam().tresc);
    const wynik_procesu w = uruchom(kopia_programu(programu), "12\nk\n", roboczy.sciezka());
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, std::string(GetParam().komunikat) + "\n");
    EXPECT_EQ(w.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlaTablica,
    testing::Values(
        zla_tablica{"brak", std::nullopt, "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt"},
        zla_tablica{"krotka", "2,3,5,7,",
                    "Blad: plik liczby_pierwsze.txt zawiera tylko 4 liczb z 200000"},
        zla_tablica{"uszkodzona", "2,3,x,7",
                    "Blad: niepoprawna liczba nr 3 w pliku liczby_pierwsze.txt"},
        zla_tablica{"bez_trojki", bez_trojki(),
                    "Blad: niepoprawna liczba nr 2 w pliku liczby_pierwsze.txt"}),
    nazwa_przypadku());

}  // namespace
