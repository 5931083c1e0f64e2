#include "katalog.h"
#include "pomoc.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
        skrypt{"zle_wejscie_i_koniec_wejscia", "abc\n99999999999 5\n-2147483649\n0\nn-5",
               zacheta + nie_liczba + "\n" + zacheta + poza_zakresem + "\n" + zacheta +
                   poza_zakresem + "\n" + zacheta + raport_0 + "\n\n" + zacheta +
                   raport_minus_5 + zakonczenie},
        skrypt{"granice_zakresu", "2147483647\nn-2147483648\nk",
               zacheta + raport_najwiekszej + "\n\n" + zacheta + raport_najmniejszej + zakonczenie},
        // Nothing on a screen to clear: C writes no escape codes into a pipe.
        skrypt{"c_bez_czyszczenia", "1\nc2\nC7\nk",
               zacheta + raport_1 + "\n\n" + zacheta + raport_2 + "\n\n" + zacheta + raport_7 +
                   zakonczenie},
        skrypt{"puste_wejscie", "", zacheta + zakonczenie},
        skrypt{"same_puste_linie", "\n \n", zacheta + zakonczenie}),
    [](const auto& info) { return std::string(info.param.nazwa); });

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
    const char* tresc;  // nullptr: no file at all
    const char* komunikat;
};

void PrintTo(const zla_tablica& p, std::ostream* os) { *os << p.nazwa; }

class ZlaTablica : public testing::TestWithParam<zla_tablica> {};

// Nothing reaches standard output; one line on standard error; status 1.
TEST_P(ZlaTablica, KonczyProgramZKomunikatem)
{
    const katalog_tymczasowy roboczy, programu;
    if (GetParam().tresc != nullptr)
        zapisz_plik(roboczy / "liczby_pierwsze.txt", GetParam().tresc);
    const wynik_procesu w = uruchom(kopia_programu(programu), "12\nk\n", roboczy.sciezka());
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, std::string(GetParam().komunikat) + "\n");
    EXPECT_EQ(w.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlaTablica,
    testing::Values(
        zla_tablica{"brak", nullptr, "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt"},
        zla_tablica{"krotka", "2,3,5,7,",
                    "Blad: plik liczby_pierwsze.txt zawiera tylko 4 liczb z 200000"},
        zla_tablica{"uszkodzona", "2,3,x,7",
                    "Blad: niepoprawna liczba nr 3 w pliku liczby_pierwsze.txt"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The table beside the program serves when the working folder has none.
TEST(Potok, TablicaObokProgramu)
{
    const katalog_tymczasowy roboczy;
    const wynik_procesu w = uruchom(badany_program(), "2147483647\nk", roboczy.sciezka());
    EXPECT_EQ(w.wyjscie, zacheta + raport_najwiekszej + zakonczenie);
    EXPECT_EQ(w.status, 0);
}

// The working folder's table comes first, even when the program has its own.
TEST(Potok, TablicaZKataloguRoboczegoMaPierwszenstwo)
{
    const katalog_tymczasowy roboczy;
    zapisz_plik(roboczy / "liczby_pierwsze.txt", "2, 3, 5");
    const wynik_procesu w = uruchom(badany_program(), "12\nk", roboczy.sciezka());
    EXPECT_EQ(w.bledy, "Blad: plik liczby_pierwsze.txt zawiera tylko 3 liczb z 200000\n");
    EXPECT_EQ(w.status, 1);
}

struct nie_plik {
    const char* nazwa;
    void (*utworz)(const std::string& sciezka);
};

void PrintTo(const nie_plik& p, std::ostream* os) { *os << p.nazwa; }

class NieZwyklyPlik : public testing::TestWithParam<nie_plik> {};

// A folder, a FIFO (whose open would wait for a writer) or a device under the
// table's name is no table: the next place is tried, as if nothing were there.
TEST_P(NieZwyklyPlik, PomijanyJakBrakujacy)
{
    const katalog_tymczasowy roboczy, programu;
    GetParam().utworz(roboczy / "liczby_pierwsze.txt");
    const wynik_procesu obok = uruchom(badany_program(), "12\nk", roboczy.sciezka());
    EXPECT_EQ(obok.wyjscie, zacheta + raport_12 + zakonczenie);
    EXPECT_EQ(obok.bledy, "");
    EXPECT_EQ(obok.status, 0);
    const wynik_procesu sam = uruchom(kopia_programu(programu), "12\nk", roboczy.sciezka());
    EXPECT_EQ(sam.wyjscie, "");
    EXPECT_EQ(sam.bledy, "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt\n");
    EXPECT_EQ(sam.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Miejsca, NieZwyklyPlik,
    testing::Values(
        nie_plik{"katalog", [](const std::string& s) { ASSERT_EQ(mkdir(s.c_str(), 0700), 0); }},
        nie_plik{"fifo", [](const std::string& s) { ASSERT_EQ(mkfifo(s.c_str(), 0600), 0); }},
        nie_plik{"urzadzenie",
                 [](const std::string& s) { ASSERT_EQ(symlink("/dev/null", s.c_str()), 0); }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The program ended as it does where the table cannot be opened or read.
void tablica_nie_otwarta(const wynik_procesu& w)
{
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt\n");
    EXPECT_EQ(w.status, 1);
}

// A table that opens but cannot be read is reported as such, and the table
// beside the program is not tried instead. Reading the program's own memory
// at address 0 fails with EIO.
TEST(Potok, BladOdczytuTablicy)
{
    const katalog_tymczasowy roboczy;
    ASSERT_EQ(symlink("/proc/self/mem", (roboczy / "liczby_pierwsze.txt").c_str()), 0);
    tablica_nie_otwarta(uruchom(badany_program(), "12\nk", roboczy.sciezka()));
}

// Root reads any file; it runs the program as user nobody, for whom
// permissions hold.
constexpr const char* setpriv = "/usr/bin/setpriv";

// A table without read permission is not passed over for the one beside the
// program, which the same user reads where the working folder has none.
TEST(Potok, TablicaBezPrawaOdczytu)
{
    std::string program = badany_program();
    std::vector<std::string> argumenty;
    if (geteuid() == 0) {
        if (std::getenv("DZIELNIKI_WINE") != nullptr)
            GTEST_SKIP() << "root reads any file, and wine runs only as the owner of its prefix";
        if (access(setpriv, X_OK) != 0)
            GTEST_SKIP() << "root reads any file, and without " << setpriv
                         << " (util-linux) the program cannot run as another user";
        argumenty = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", program};
        program = setpriv;
    }
    const katalog_tymczasowy roboczy;
    ASSERT_EQ(chmod(roboczy.sciezka().c_str(), 0755), 0);
    const wynik_procesu obok = uruchom(program, "12\nk", roboczy.sciezka(), argumenty);
    ASSERT_EQ(obok.wyjscie, zacheta + raport_12 + zakonczenie)
        << "the program and the table beside it must be open to this user: " << obok.bledy;
    const std::string tablica = roboczy / "liczby_pierwsze.txt";
    zapisz_plik(tablica, "2, 3, 5");
    ASSERT_EQ(chmod(tablica.c_str(), 0), 0);
    tablica_nie_otwarta(uruchom(program, "12\nk", roboczy.sciezka(), argumenty));
}

// The same for root, and under wine: a kernel attribute that only takes
// writes is a regular file that not even root can open for reading.
TEST(Potok, TablicaTylkoDoZapisu)
{
    constexpr const char* atrybut = "/sys/bus/cpu/uevent";
    const int fd = open(atrybut, O_RDONLY);
    if (fd >= 0)
        close(fd);
    if (fd >= 0 || errno != EACCES)
        GTEST_SKIP() << "no " << atrybut << " that refuses to be read";
    const katalog_tymczasowy roboczy;
    ASSERT_EQ(symlink(atrybut, (roboczy / "liczby_pierwsze.txt").c_str()), 0);
    tablica_nie_otwarta(uruchom(badany_program(), "12\nk", roboczy.sciezka()));
}

// Installed under any prefix, the program finds its table in ../share/dzielniki.
TEST(Potok, ZainstalowanyProgramZnajdujeTablice)
{
    const katalog_tymczasowy prefiks;
    ASSERT_EQ(std::system(("'" CMAKE_COMMAND "' --install '" BUILD_DIR "' --prefix '" +
                           prefiks.sciezka() + "' > /dev/null")
                              .c_str()),
              0);
    EXPECT_FALSE(std::ifstream(prefiks / "bin/liczby_pierwsze.txt"));
    EXPECT_TRUE(std::ifstream(prefiks / "share/dzielniki/liczby_pierwsze.txt"));
    const wynik_procesu w = uruchom(prefiks / "bin/dzielniki", "360\nk", "/");
    EXPECT_EQ(w.wyjscie, zacheta + raport_360 + zakonczenie);
    EXPECT_EQ(w.status, 0);
}

}  // namespace
