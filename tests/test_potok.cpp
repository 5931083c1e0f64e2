#include "pomoc.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <unistd.h>

namespace {

const std::string zacheta = "Podaj liczbe: ";
const std::string koniec = "\n\n" + pozegnanie + "\n";

TEST(Potok, SesjaZeSkryptu)
{
    const wynik_procesu w = uruchom(badany_program(), "360\nn\n12\nk\n");
    EXPECT_EQ(w.wyjscie, zacheta + raport_360 + "\n\n" + zacheta + raport(12) + "\n\n" + menu +
                             koniec);
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.status, 0);
}

TEST(Potok, ZleWejscieIKoniecWejscia)
{
    const wynik_procesu w = uruchom(badany_program(), "abc\n99999999999 5\n-2147483649\n0\nn-5");
    EXPECT_EQ(w.wyjscie, zacheta + "To nie jest liczba calkowita.\n" + zacheta +
                             "Liczba poza zakresem od -2147483648 do 2147483647.\n" + zacheta +
                             "Liczba poza zakresem od -2147483648 do 2147483647.\n" + zacheta +
                             raport(0) + "\n\n" + menu + "\n\n" + zacheta + raport(-5) + "\n\n" +
                             menu + koniec);
    EXPECT_EQ(w.status, 0);
}

// Output to a pipe is not flushed line by line, but all of it is out before
// the program waits for input.
TEST(Potok, WyjscieWidoczneZanimProgramCzeka)
{
    int we[2], wy[2];
    ASSERT_EQ(pipe(we), 0);
    ASSERT_EQ(pipe(wy), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(we[0], 0);
        dup2(wy[1], 1);
        for (int fd : {we[0], we[1], wy[0], wy[1]})
            close(fd);
        execl(PROGRAM, PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(we[0]);
    close(wy[1]);
    std::string odczytane;
    const auto czekaj_na = [&](const std::string& znacznik) {
        for (int proba = 0; proba < 500; ++proba) {
            if (konczy_sie(odczytane, znacznik))
                return true;
            pollfd pfd{wy[0], POLLIN, 0};
            char bufor[4096];
            if (poll(&pfd, 1, 10) == 1) {
                const ssize_t n = read(wy[0], bufor, sizeof bufor);
                if (n <= 0)
                    break;
                odczytane.append(bufor, static_cast<std::size_t>(n));
            }
        }
        return false;
    };
    EXPECT_TRUE(czekaj_na(zacheta));
    ASSERT_EQ(write(we[1], "12\n", 3), 3);
    EXPECT_TRUE(czekaj_na(menu));
    ASSERT_EQ(write(we[1], "k", 1), 1);
    EXPECT_TRUE(czekaj_na(pozegnanie));
    close(we[1]);
    EXPECT_TRUE(czekaj_na(pozegnanie + "\n"));
    close(wy[0]);
    EXPECT_EQ(czekaj_na_koniec(pid, 5000), 0);
}

TEST(Potok, KoniecWejsciaPrzyZachecie)
{
    for (const char* wejscie : {"", "\n \n"}) {
        const wynik_procesu w = uruchom(badany_program(), wejscie);
        EXPECT_EQ(w.wyjscie, zacheta + koniec);
        EXPECT_EQ(w.status, 0);
    }
}

// A copy of the program in a folder of its own, away from the generated table.
std::string program_bez_tablicy()
{
    const std::string program = badany_program();
    const std::string sciezka = nowy_katalog() + program.substr(program.rfind('/'));
    EXPECT_EQ(std::system(("cp '" + program + "' '" + sciezka + "'").c_str()), 0);
    return sciezka;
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
    const std::string katalog = nowy_katalog();
    if (GetParam().tresc != nullptr)
        zapisz_plik(katalog + "/liczby_pierwsze.txt", GetParam().tresc);
    const wynik_procesu w = uruchom(program_bez_tablicy(), "12\nk\n", katalog);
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
    const wynik_procesu w = uruchom(badany_program(), "2147483647\nk", nowy_katalog());
    EXPECT_EQ(w.wyjscie, zacheta + raport(2147483647) + "\n\n" + menu + koniec);
    EXPECT_EQ(w.status, 0);
}

// The working folder's table comes first, even when the program has its own.
TEST(Potok, TablicaZKataloguRoboczegoMaPierwszenstwo)
{
    const std::string katalog = nowy_katalog();
    zapisz_plik(katalog + "/liczby_pierwsze.txt", "2, 3, 5");
    const wynik_procesu w = uruchom(badany_program(), "12\nk", katalog);
    EXPECT_EQ(w.bledy, "Blad: plik liczby_pierwsze.txt zawiera tylko 3 liczb z 200000\n");
    EXPECT_EQ(w.status, 1);
}

// Installed under any prefix, the program finds its table in ../share/dzielniki.
TEST(Potok, ZainstalowanyProgramZnajdujeTablice)
{
    const std::string prefiks = nowy_katalog();
    ASSERT_EQ(std::system(("'" CMAKE_COMMAND "' --install '" BUILD_DIR "' --prefix '" + prefiks +
                           "' > /dev/null")
                              .c_str()),
              0);
    EXPECT_FALSE(std::ifstream(prefiks + "/bin/liczby_pierwsze.txt"));
    EXPECT_TRUE(std::ifstream(prefiks + "/share/dzielniki/liczby_pierwsze.txt"));
    const wynik_procesu w = uruchom(prefiks + "/bin/dzielniki", "360\nk", "/");
    EXPECT_EQ(w.wyjscie, zacheta + raport_360 + koniec);
    EXPECT_EQ(w.status, 0);
}

}  // namespace
