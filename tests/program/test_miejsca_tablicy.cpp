// Where the program looks for its table, and what it passes over there: the
// working folder, the program's own folder, and where an installed copy keeps it.
#include "katalog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The program ended as it does where the table cannot be opened or read.
void tablica_nie_otwarta(const wynik_procesu& w)
{
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt\n");
    EXPECT_EQ(w.status, 1);
}

// The session "12\nk" went as it does with a good table.
void tablica_wczytana(const wynik_procesu& w)
{
    EXPECT_EQ(w.wyjscie, zacheta + raport_12 + zakonczenie);
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.status, 0);
}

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
    tablica_wczytana(uruchom(badany_program(), "12\nk", roboczy.sciezka()));
    tablica_nie_otwarta(uruchom(kopia_programu(programu), "12\nk", roboczy.sciezka()));
}

// A copy of the program in the bin folder of a prefix of its own, and the
// folder where an installed copy looks for its table ("" under wine: the
// Windows program keeps it beside itself only).
struct instalacja {
    instalacja();
    katalog_tymczasowy prefiks;
    std::string bin = prefiks / "bin";
    std::string program;
    std::string dane;
};

instalacja::instalacja()
{
    std::filesystem::create_directories(bin);
    program = kopia_programu(bin);
    const std::string wzgledem = TABLICA_WZGLEDEM_PROGRAMU;
    if (wzgledem.empty() || std::getenv("DZIELNIKI_WINE") != nullptr)
        return;
    dane = std::filesystem::path(bin + "/" + wzgledem).lexically_normal().string();
    std::filesystem::create_directories(dane);
}

// In the program's own folder too: the installed table is read instead, or,
// where there is no such place, there is no table.
TEST_P(NieZwyklyPlik, PomijanyObokProgramu)
{
    const katalog_tymczasowy roboczy;
    const instalacja i;
    GetParam().utworz(i.bin + "/liczby_pierwsze.txt");
    if (i.dane.empty()) {
        tablica_nie_otwarta(uruchom(i.program, "12\nk", roboczy.sciezka()));
        return;
    }
    std::filesystem::copy_file(TABLICA, i.dane + "/liczby_pierwsze.txt");
    tablica_wczytana(uruchom(i.program, "12\nk", roboczy.sciezka()));
}

// And in the last place, where an installed copy keeps it: there is no table.
TEST_P(NieZwyklyPlik, PomijanyWKataloguInstalacji)
{
    const instalacja i;
    if (i.dane.empty())
        GTEST_SKIP() << "the Windows program looks for its table beside itself only";
    const katalog_tymczasowy roboczy;
    GetParam().utworz(i.dane + "/liczby_pierwsze.txt");
    tablica_nie_otwarta(uruchom(i.program, "12\nk", roboczy.sciezka()));
}

INSTANTIATE_TEST_SUITE_P(
    Miejsca, NieZwyklyPlik,
    testing::Values(
        nie_plik{"katalog", [](const std::string& s) { ASSERT_EQ(mkdir(s.c_str(), 0700), 0); }},
        nie_plik{"fifo", [](const std::string& s) { ASSERT_EQ(mkfifo(s.c_str(), 0600), 0); }},
        nie_plik{"urzadzenie",
                 [](const std::string& s) { ASSERT_EQ(symlink("/dev/null", s.c_str()), 0); }}),
    nazwa_przypadku());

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

// The program as a user for whom permissions hold: under root, as nobody.
// Empty where that cannot be done.
std::string jako_uzytkownik(std::vector<std::string>& argumenty)
{
    std::string program = badany_program();
    if (geteuid() != 0)
        return program;
    if (std::getenv("DZIELNIKI_WINE") != nullptr || access(setpriv, X_OK) != 0)
        return "";
    argumenty = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", program};
    // The build may lie in a folder that user cannot reach (mktemp -d).
    for (std::string k = program; k.size() > 1;) {
        k = k.substr(0, k.rfind('/'));
        struct stat stan {};
        if (stat((k.empty() ? "/" : k).c_str(), &stan) != 0 || (stan.st_mode & S_IXOTH) == 0)
            return "";
    }
    return setpriv;
}

const char* const bez_uzytkownika =
    "root reads any file, and the program cannot run as another user here (wine runs only as "
    "the owner of its prefix; setpriv comes with util-linux; the build must be reachable by "
    "user nobody)";

// A table without read permission is not passed over for the one beside the
// program, which the same user reads where the working folder has none.
TEST(Potok, TablicaBezPrawaOdczytu)
{
    std::vector<std::string> argumenty;
    const std::string program = jako_uzytkownik(argumenty);
    if (program.empty())
        GTEST_SKIP() << bez_uzytkownika;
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

// A working folder the user may not search shows no table: the one beside
// the program is read.
TEST(Potok, KatalogBezPrawaPrzeszukania)
{
    std::vector<std::string> argumenty;
    const std::string program = jako_uzytkownik(argumenty);
    if (program.empty())
        GTEST_SKIP() << bez_uzytkownika;
    const katalog_tymczasowy roboczy;
    ASSERT_EQ(chmod(roboczy.sciezka().c_str(), 0700), 0);
    const wynik_procesu w = uruchom(program, "12\nk", roboczy.sciezka(), argumenty);
    EXPECT_EQ(w.wyjscie, zacheta + raport_12 + zakonczenie) << w.bledy;
    EXPECT_EQ(w.status, 0);
}

// A symlink loop in place of the table holds no file: passed over.
TEST(Potok, PetlaDowiazanPomijana)
{
    const katalog_tymczasowy roboczy;
    const std::string tablica = roboczy / "liczby_pierwsze.txt";
    ASSERT_EQ(symlink("liczby_pierwsze.txt", tablica.c_str()), 0);
    const wynik_procesu w = uruchom(badany_program(), "12\nk", roboczy.sciezka());
    EXPECT_EQ(w.wyjscie, zacheta + raport_12 + zakonczenie) << w.bledy;
    EXPECT_EQ(w.status, 0);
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

struct sesja_z_licznikiem {
    const char* nazwa;
    std::string wejscie;
    std::vector<std::string> argumenty;
};

void PrintTo(const sesja_z_licznikiem& p, std::ostream* os) { *os << p.nazwa; }

class TablicaCzytanaRaz : public testing::TestWithParam<sesja_z_licznikiem> {};

// However many numbers a run reports, it reads the table once: the preloaded
// module tells each time it is opened.
TEST_P(TablicaCzytanaRaz, NaUruchomienie)
{
    if (std::getenv("DZIELNIKI_WINE") != nullptr)
        GTEST_SKIP() << "a Windows program takes no preloaded module";
    std::vector<std::string> polecenie = {"LD_PRELOAD=" PODSTAWKA_OTWARCIA, badany_program()};
    polecenie.insert(polecenie.end(), GetParam().argumenty.begin(), GetParam().argumenty.end());
    const katalog_tymczasowy roboczy;
    const wynik_procesu w = uruchom("/usr/bin/env", GetParam().wejscie, roboczy.sciezka(), polecenie);
    EXPECT_EQ(w.bledy, "[tablica]\n");
    EXPECT_EQ(w.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sesje, TablicaCzytanaRaz,
    testing::Values(sesja_z_licznikiem{"argumenty", "", {"12", "360", "12"}},
                    sesja_z_licznikiem{"dialog", "12\nn360\nc12\nk", {}}),
    nazwa_przypadku());

}  // namespace
