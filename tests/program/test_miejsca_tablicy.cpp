// Where the program looks for its table, and what it passes over there: the
// working folder, the program's own folder, and where an installed copy keeps it.
#include "katalog.h"
#include "komunikaty_tablicy.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "pod_wine.h"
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

// The program ended with the error line `blad`, as it does where no table
// can be used.
void bez_tablicy(const wynik_procesu& w, const std::string& blad)
{
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, blad);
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
TEST_TAKZE_POD_WINE(Potok, TablicaObokProgramu)
{
    const katalog_tymczasowy roboczy;
    const wynik_procesu w = uruchom(badany_program(), "2147483647\nk", roboczy.sciezka());
    EXPECT_EQ(w.wyjscie, zacheta + raport_najwiekszej + zakonczenie);
    EXPECT_EQ(w.status, 0);
}

// The working folder's table comes first, even when the program has its own.
TEST_TAKZE_POD_WINE(Potok, TablicaZKataloguRoboczegoMaPierwszenstwo)
{
    const katalog_tymczasowy roboczy;
    zapisz_plik(roboczy / "liczby_pierwsze.txt", "2, 3, 5");
    const wynik_procesu w = uruchom(badany_program(), "12\nk", roboczy.sciezka());
    bez_tablicy(w, "Blad: plik " + w_komunikacie(roboczy.sciezka(), "liczby_pierwsze.txt") +
                       " zawiera tylko 3 liczb z 200000\n");
}

struct droga {
    const char* nazwa;
    const char* roboczy;  // the working folder, in the test's folder
    const char* program;  // where a copy of the program is started; "" for the one built
};

void PrintTo(const droga& p, std::ostream* os) { *os << p.nazwa; }

class DrogaDoTablicy : public testing::TestWithParam<droga> {};

// Reached through a link or through . and .., a damaged table is named by
// its folder's own absolute path, so that the user can tell which file it is.
TEST_P(DrogaDoTablicy, KomunikatNazywaPlikPelnaSciezka)
{
    const katalog_tymczasowy k;
    std::filesystem::create_directories(k / "tablica");
    std::filesystem::create_directories(k / "pusty");
    std::filesystem::create_directory_symlink("tablica", k / "dowiazanie");
    zapisz_plik(k / "tablica/liczby_pierwsze.txt", "2,3,x");
    std::string program = badany_program();
    if (*GetParam().program != '\0') {
        kopia_programu(k / "tablica");
        program = k / (GetParam().program + program.substr(program.rfind('/') + 1));
    }
    bez_tablicy(uruchom(program, "12\nk", k / GetParam().roboczy),
                "Blad: niepoprawna liczba nr 3 w pliku " +
                    w_komunikacie(k / "tablica", "liczby_pierwsze.txt") + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Potok, DrogaDoTablicy,
    testing::Values(droga{"roboczy_przez_dowiazanie", "dowiazanie", ""},
                    droga{"roboczy_przez_kropki", "pusty/.././tablica/../tablica", ""},
                    droga{"obok_programu_przez_kropki", "pusty", "pusty/../tablica/./"}),
    nazwa_przypadku());

// Where the working folder has no path any more (removed while the program
// runs in it), the message says so, and names the program's folders.
TEST(Potok, BrakTablicyWUsunietymKatalogu)
{
    if (wine() != nullptr)
        GTEST_SKIP() << "wine needs a working folder to start in";
    const katalog_tymczasowy k, programu;
    const std::string usuniety = k / "usuniety";
    const wynik_procesu w =
        uruchom("/bin/sh", "12\nk", k.sciezka(),
                {"-c", "mkdir \"$0\" && cd \"$0\" && rmdir \"$0\" && exec \"$1\"", usuniety,
                 kopia_programu(programu)});
    // The program's own folder, and the installed copy's.
    std::vector<std::string> miejsca = miejsca_tablicy(programu.sciezka(), programu.sciezka());
    miejsca.insert(miejsca.begin(), "katalog roboczy");
    bez_tablicy(w, brak_tablicy(miejsca));
}

struct nie_plik {
    const char* nazwa;
    void (*utworz)(const std::string& sciezka);
};

void PrintTo(const nie_plik& p, std::ostream* os) { *os << p.nazwa; }

class NieZwyklyPlik : public testing::TestWithParam<nie_plik> {};

// A folder, a FIFO (whose open would wait for a writer) or a device under the
// table's name is no table: the next place is tried, as if nothing were there.
TEST_P_TAKZE_POD_WINE(NieZwyklyPlik, PomijanyJakBrakujacy)
{
    const katalog_tymczasowy roboczy, programu;
    GetParam().utworz(roboczy / "liczby_pierwsze.txt");
    tablica_wczytana(uruchom(badany_program(), "12\nk", roboczy.sciezka()));
    bez_tablicy(uruchom(kopia_programu(programu), "12\nk", roboczy.sciezka()),
                brak_tablicy(miejsca_tablicy(roboczy.sciezka(), programu.sciezka())));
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
TEST_P_TAKZE_POD_WINE(NieZwyklyPlik, PomijanyObokProgramu)
{
    const katalog_tymczasowy roboczy;
    const instalacja i;
    GetParam().utworz(i.bin + "/liczby_pierwsze.txt");
    if (i.dane.empty()) {
        bez_tablicy(uruchom(i.program, "12\nk", roboczy.sciezka()),
                    brak_tablicy(miejsca_tablicy(roboczy.sciezka(), i.bin)));
        return;
    }
    std::filesystem::copy_file(TABLICA, i.dane + "/liczby_pierwsze.txt");
    tablica_wczytana(uruchom(i.program, "12\nk", roboczy.sciezka()));
}

// And in the last place, where an installed copy keeps it: there is no table.
TEST_P_TAKZE_POD_WINE(NieZwyklyPlik, PomijanyWKataloguInstalacji)
{
    const instalacja i;
    if (i.dane.empty())
        GTEST_SKIP() << "the Windows program looks for its table beside itself only";
    const katalog_tymczasowy roboczy;
    GetParam().utworz(i.dane + "/liczby_pierwsze.txt");
    bez_tablicy(uruchom(i.program, "12\nk", roboczy.sciezka()),
                brak_tablicy(miejsca_tablicy(roboczy.sciezka(), i.bin)));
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
TEST_TAKZE_POD_WINE(Potok, BladOdczytuTablicy)
{
    const katalog_tymczasowy roboczy;
    ASSERT_EQ(symlink("/proc/self/mem", (roboczy / "liczby_pierwsze.txt").c_str()), 0);
    bez_tablicy(uruchom(badany_program(), "12\nk", roboczy.sciezka()),
                tablica_nieczytelna(roboczy.sciezka()));
}

// Root reads any file; it runs the program as user nobody, for whom
// permissions hold. The build may lie where nobody cannot reach it (a clone
// in a mode-700 home), so the program, its table beside it and the working
// folder are copied to a folder under the system's temporary folder that
// everyone may search, removed afterwards.
constexpr const char* setpriv = "/usr/bin/setpriv";

class jako_uzytkownik {
public:
    jako_uzytkownik() : katalog_(P_tmpdir)
    {
        EXPECT_EQ(chmod(katalog_.sciezka().c_str(), 0755), 0);
        program_ = kopia_programu(katalog_);
        std::error_code blad;
        EXPECT_TRUE(std::filesystem::copy_file(TABLICA, katalog_ / "liczby_pierwsze.txt", blad))
            << blad.message();
        EXPECT_EQ(mkdir(roboczy().c_str(), 0755), 0);
        if (geteuid() == 0)
            argumenty_ = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", program_};
    }

    // Empty where the program cannot run as another user.
    static const char* przeszkoda()
    {
        if (geteuid() != 0)
            return nullptr;
        if (std::getenv("DZIELNIKI_WINE") != nullptr || access(setpriv, X_OK) != 0)
            return "root reads any file, and the program cannot run as another user here (wine "
                   "runs only as the owner of its prefix; setpriv comes with util-linux)";
        return nullptr;
    }

    std::string roboczy() const { return katalog_ / "roboczy"; }

    wynik_procesu uruchom_12_k() const
    {
        return uruchom(argumenty_.empty() ? program_ : setpriv, "12\nk", roboczy(), argumenty_);
    }

private:
    katalog_tymczasowy katalog_;
    std::string program_;
    std::vector<std::string> argumenty_;
};

// A table without read permission is not passed over for the one beside the
// program, which the same user reads where the working folder has none.
TEST_TAKZE_POD_WINE(Potok, TablicaBezPrawaOdczytu)
{
    if (const char* powod = jako_uzytkownik::przeszkoda())
        GTEST_SKIP() << powod;
    const jako_uzytkownik u;
    const wynik_procesu obok = u.uruchom_12_k();
    ASSERT_EQ(obok.wyjscie, zacheta + raport_12 + zakonczenie)
        << "the program and the table beside it must be open to this user: " << obok.bledy;
    const std::string tablica = u.roboczy() + "/liczby_pierwsze.txt";
    zapisz_plik(tablica, "2, 3, 5");
    ASSERT_EQ(chmod(tablica.c_str(), 0), 0);
    bez_tablicy(u.uruchom_12_k(), tablica_nieczytelna(u.roboczy()));
}

// A working folder the user may not search shows no table: the one beside
// the program is read.
TEST_TAKZE_POD_WINE(Potok, KatalogBezPrawaPrzeszukania)
{
    if (const char* powod = jako_uzytkownik::przeszkoda())
        GTEST_SKIP() << powod;
    const jako_uzytkownik u;
    ASSERT_EQ(chmod(u.roboczy().c_str(), 0700), 0);
    const wynik_procesu w = u.uruchom_12_k();
    EXPECT_EQ(w.wyjscie, zacheta + raport_12 + zakonczenie) << w.bledy;
    EXPECT_EQ(w.status, 0);
}

// A symlink loop in place of the table holds no file: passed over.
TEST_TAKZE_POD_WINE(Potok, PetlaDowiazanPomijana)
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
TEST_TAKZE_POD_WINE(Potok, TablicaTylkoDoZapisu)
{
    constexpr const char* atrybut = "/sys/bus/cpu/uevent";
    const int fd = open(atrybut, O_RDONLY);
    if (fd >= 0)
        close(fd);
    if (fd >= 0 || errno != EACCES)
        GTEST_SKIP() << "no " << atrybut << " that refuses to be read";
    const katalog_tymczasowy roboczy;
    ASSERT_EQ(symlink(atrybut, (roboczy / "liczby_pierwsze.txt").c_str()), 0);
    bez_tablicy(uruchom(badany_program(), "12\nk", roboczy.sciezka()),
                tablica_nieczytelna(roboczy.sciezka()));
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
