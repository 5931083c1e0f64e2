#include "katalog.h"
#include "komunikaty_tablicy.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "pod_wine.h"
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

// The whole piped session writes what the script expects, no errors, status 0.
void przebiega_jak_w_skrypcie(const skrypt& s)
{
    const wynik_procesu w = uruchom(badany_program(), s.wejscie);
    EXPECT_EQ(w.wyjscie, s.wyjscie);
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.status, 0);
}

class Skrypt : public testing::TestWithParam<skrypt> {};

TEST_P_TAKZE_POD_WINE(Skrypt, CalaSesja)
{
    przebiega_jak_w_skrypcie(GetParam());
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
        skrypt{"same_puste_linie", "\n \n", zacheta + zakonczenie},
        // Every byte is read as it is, on Windows too: 0x1A (Ctrl-Z) ends no input.
        skrypt{"bajt_1a_to_zwykly_znak", "12\nn\n\x1a" "34\nn\n5\nk\n",
               zacheta + raport_12 + "\n\n" + zacheta + nie_liczba + "\n" + zacheta + nie_liczba +
                   "\n" + zacheta + raport_5 + zakonczenie}),
    nazwa_przypadku());

// The reports on `liczby`, one per prompt, each answered at the menu.
std::string raporty(std::initializer_list<std::int32_t> liczby)
{
    std::string wynik;
    for (std::int32_t n : liczby)
        wynik += zacheta + raport_wzorcowy(n) + "\n\n";
    return wynik;
}

// The end by K, or by the end of the input at the menu; and at the prompt.
const std::string koniec_przy_menu = pozegnanie + "\n";
const std::string koniec_przy_zachecie = zacheta + zakonczenie;

class KazdaLiczba : public testing::TestWithParam<skrypt> {};

// Numbers piped alone, as to factor(1), are all reported: a digit or a sign
// where a key is awaited starts the next number, and the end of the input is
// K only once the line being read holds no more words.
TEST_P_TAKZE_POD_WINE(KazdaLiczba, Zgloszona)
{
    przebiega_jak_w_skrypcie(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Potok, KazdaLiczba,
    testing::Values(
        skrypt{"seq_1_5", "1\n2\n3\n4\n5\n", raporty({1, 2, 3, 4, 5}) + koniec_przy_menu},
        skrypt{"trzy_linie", "10\n20\n30\n", raporty({10, 20, 30}) + koniec_przy_menu},
        skrypt{"dwie_w_linii_i_koniec", "12 34\n", raporty({12, 34}) + koniec_przy_menu},
        skrypt{"same_cr", "12\r34\r56\r", raporty({12, 34, 56}) + koniec_przy_menu},
        skrypt{"cr_z_klawiszami", "12\rn\r34\rk\r56\r", raporty({12, 34}) + koniec_przy_menu},
        skrypt{"cr_lf", "12\r\n34\r\nk\r\n", raporty({12, 34}) + koniec_przy_menu},
        skrypt{"n_i_k", "360\nn\n12\nk\n", raporty({360, 12}) + koniec_przy_menu},
        skrypt{"dwie_w_linii_n_k", "12 34\nn\nk\n", raporty({12, 34}) + koniec_przy_menu},
        skrypt{"nic_po_k", "12\nk\n34\n", raporty({12}) + koniec_przy_menu},
        skrypt{"k_gdy_w_linii_zostaly_slowa", "12 34\nk\n5\n", raporty({12}) + koniec_przy_menu},
        skrypt{"inne_litery_pominiete", "7\nxyzc\n-5\nN\n", raporty({7, -5}) + koniec_przy_zachecie},
        // The words left on the current line come before the line that a digit starts.
        skrypt{"najpierw_reszta_linii", "12 34\n5\n", raporty({12, 34, 5}) + koniec_przy_menu},
        skrypt{"znaki_liczby", "5\n-3\n+7\n", raporty({5, -3, 7}) + koniec_przy_menu},
        skrypt{"cyfra_w_srodku_linii", "7\nab 3 4\n", raporty({7, 3, 4}) + koniec_przy_menu},
        // A word that is no number still gets its answer before the end.
        skrypt{"slowo_przed_koncem", "12 abc",
               raporty({12}) + zacheta + nie_liczba + "\n" + koniec_przy_zachecie}),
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
    // The error line, for a working folder `roboczy` and a program in `programu`.
    std::string (*komunikat)(const std::string& roboczy, const std::string& programu);
};

// The table in the working folder, as the messages name it.
std::string tablica_w(const std::string& roboczy)
{
    return w_komunikacie(roboczy, "liczby_pierwsze.txt");
}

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
TEST_P_TAKZE_POD_WINE(ZlaTablica, KonczyProgramZKomunikatem)
{
    const katalog_tymczasowy roboczy, programu;
    if (GetParam().tresc)
        zapisz_plik(roboczy / "liczby_pierwsze.txt", *GetParam().tresc);
    const wynik_procesu w = uruchom(kopia_programu(programu), "12\nk\n", roboczy.sciezka());
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, GetParam().komunikat(roboczy.sciezka(), programu.sciezka()));
    EXPECT_EQ(w.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlaTablica,
    testing::Values(
        zla_tablica{"brak", std::nullopt,
                    [](const std::string& roboczy, const std::string& programu) {
                        return brak_tablicy(miejsca_tablicy(roboczy, programu));
                    }},
        zla_tablica{"krotka", "2,3,5,7,",
                    [](const std::string& roboczy, const std::string&) {
                        return "Blad: plik " + tablica_w(roboczy) +
                               " zawiera tylko 4 liczb z 200000\n";
                    }},
        zla_tablica{"uszkodzona", "2,3,x,7",
                    [](const std::string& roboczy, const std::string&) {
                        return "Blad: niepoprawna liczba nr 3 w pliku " + tablica_w(roboczy) + "\n";
                    }},
        zla_tablica{"bez_trojki", bez_trojki(),
                    [](const std::string& roboczy, const std::string&) {
                        return "Blad: niepoprawna liczba nr 2 w pliku " + tablica_w(roboczy) + "\n";
                    }}),
    nazwa_przypadku());

}  // namespace
