#include "dialog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::string_literals;

// A whole session with input from a stream, as in a pipe.
std::string sesja(const std::string& wejscie)
{
    zaladuj_tablice();
    std::istringstream we(wejscie);
    std::ostringstream wy;
    EXPECT_EQ(dialog(we, wy, tryb_konsoli{}), 0);
    return wy.str();
}

// A session's input and all its output, in a table of named rows.
struct przebieg {
    const char* nazwa;
    std::string wejscie;
    std::string wyjscie;
};

void PrintTo(const przebieg& p, std::ostream* os) { *os << p.nazwa; }

class Przebieg : public testing::TestWithParam<przebieg> {};

TEST_P(Przebieg, CalyTekst)
{
    EXPECT_EQ(sesja(GetParam().wejscie), GetParam().wyjscie);
}

const std::string po_1 = zacheta + raport_1 + "\n\n";
const std::string po_1_i_2 = po_1 + zacheta + raport_2 + zakonczenie;

INSTANTIATE_TEST_SUITE_P(
    Sesje, Przebieg,
    testing::Values(
        przebieg{"droga_liczby_360", "360\nn\n", zacheta + raport_360 + "\n\n" + zacheta + zakonczenie},
        // The menu keys in both cases.
        przebieg{"k_male", "1\nk", zacheta + raport_1 + zakonczenie},
        przebieg{"k_duze", "1\nK", zacheta + raport_1 + zakonczenie},
        przebieg{"n_male", "1\nn2\nk\n", po_1_i_2}, przebieg{"n_duze", "1\nN2\nk\n", po_1_i_2},
        // Without a screen, C clears nothing.
        przebieg{"c_male", "1\nc2\nk\n", po_1_i_2}, przebieg{"c_duze", "1\nC2\nk\n", po_1_i_2},
        // Other characters before the key are skipped; a NUL byte is a key like any other.
        przebieg{"inne_znaki_przed_klawiszem", "7\nxyz \x1b[A\0\nc-3\nk"s,
                 zacheta + raport_7 + "\n\n" + zacheta + raport_minus_3 + zakonczenie},
        // A digit or a sign is no key: it starts the next number, as N would.
        przebieg{"cyfra_zaczyna_liczbe", "7\nxyz 12\nk",
                 zacheta + raport_7 + "\n\n" + zacheta + raport_12 + zakonczenie},
        przebieg{"minus_zaczyna_liczbe", "7\n\x1b[A-3 12\nnk",
                 zacheta + raport_7 + "\n\n" + zacheta + raport_minus_3 + "\n\n" + zacheta +
                     raport_12 + zakonczenie},
        przebieg{"granice_zakresu", "+2147483647\nn-2147483648\nn000000000000000000012\nk",
                 zacheta + raport_najwiekszej + "\n\n" + zacheta + raport_najmniejszej + "\n\n" +
                     zacheta + raport_12 + zakonczenie},
        // The end of input at the prompt, and at the menu, where it counts as K.
        przebieg{"puste_wejscie", "", zacheta + zakonczenie},
        przebieg{"same_biale", "  \n\n", zacheta + zakonczenie},
        przebieg{"koniec_po_zlej_linii", "abc", zacheta + nie_liczba + "\n" + zacheta + zakonczenie},
        przebieg{"koniec_przy_menu", "12", zacheta + raport_12 + zakonczenie},
        przebieg{"koniec_po_innych_znakach", "12\nxyz", zacheta + raport_12 + zakonczenie}),
    nazwa_przypadku());

struct zle_wejscie {
    const char* nazwa;
    std::string wejscie;
    std::string komunikat;
};

void PrintTo(const zle_wejscie& p, std::ostream* os) { *os << p.nazwa; }

class ZleWejscie : public testing::TestWithParam<zle_wejscie> {};

// The bad line is reported and dropped whole; the next line is read as usual.
TEST_P(ZleWejscie, KomunikatINowaZacheta)
{
    const zle_wejscie& p = GetParam();
    EXPECT_EQ(sesja(p.wejscie + "\n5\nk\n"),
              zacheta + p.komunikat + "\n" + zacheta + raport_5 + zakonczenie);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZleWejscie,
    testing::Values(zle_wejscie{"litery", "abc 7", nie_liczba},
                    zle_wejscie{"sam_minus", "-", nie_liczba},
                    zle_wejscie{"minus_i_spacja", "- 5", nie_liczba},
                    zle_wejscie{"plus_plus", "++5", nie_liczba},
                    zle_wejscie{"za_duza", "9223372036854775808 7", poza_zakresem},
                    zle_wejscie{"za_mala", "-9223372036854775809", poza_zakresem},
                    zle_wejscie{"dwadziescia_cyfr", "99999999999999999999", poza_zakresem},
                    zle_wejscie{"bardzo_dluga", std::string(400, '9'), poza_zakresem}),
    nazwa_przypadku());

}  // namespace
