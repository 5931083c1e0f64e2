// Output that cannot be written: the reason is kept, and the dialogue stops
// at its next wait instead of reading on.
#include "dialog.h"
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "zapis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>

namespace {

// Takes `miejsce` characters, then fails every write as a full disk does.
class pelny_dysk : public std::streambuf {
public:
    explicit pelny_dysk(std::size_t miejsce) : miejsce_(miejsce) {}
    std::string zapisane;

protected:
    int_type overflow(int_type c) override
    {
        if (miejsce_ == 0) {
            errno = ENOSPC;
            return traits_type::eof();
        }
        --miejsce_;
        zapisane += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t miejsce_;
};

const std::string brak_miejsca = "dzielniki: blad zapisu: " + std::string(std::strerror(ENOSPC)) + "\n";

TEST(Zapis, UdanyZapisZostawiaStatus)
{
    std::ostringstream wy, bledy;
    wy << "12";
    EXPECT_EQ(status_po_zapisie(wy, bledy, 0), 0);
    EXPECT_EQ(status_po_zapisie(wy, bledy, 2), 2);
    EXPECT_EQ(bledy.str(), "");
}

// errno moves on after the failure; the message names the failure's own reason.
TEST(Zapis, PrzyczynaPierwszegoBleduZostaje)
{
    pelny_dysk dysk(0);
    std::ostream wy(&dysk);
    wy << "Liczba";
    EXPECT_FALSE(wyjscie_dziala(wy));
    errno = EBADF;
    std::ostringstream bledy;
    EXPECT_EQ(status_po_zapisie(wy, bledy, 0), 1);
    EXPECT_EQ(bledy.str(), brak_miejsca);
}

struct przerwany_dialog {
    const char* nazwa;
    std::size_t miejsce;  // what the output takes before it fails
    std::string nieprzeczytane;
};

void PrintTo(const przerwany_dialog& p, std::ostream* os) { *os << p.nazwa; }

class PelneWyjscie : public testing::TestWithParam<przerwany_dialog> {};

// Nothing more is read once the output fails, not even the menu key: nobody
// would see what comes of it.
TEST_P(PelneWyjscie, DialogKonczySieBezCzytania)
{
    zaladuj_tablice();
    std::istringstream we("360\nn\n12\nk\n");
    pelny_dysk dysk(GetParam().miejsce);
    std::ostream wy(&dysk);
    dialog(we, wy, tryb_konsoli{});
    std::ostringstream reszta;
    reszta << we.rdbuf();
    EXPECT_EQ(reszta.str(), GetParam().nieprzeczytane);
    std::ostringstream bledy;
    EXPECT_EQ(status_po_zapisie(wy, bledy, 0), 1);
    EXPECT_EQ(bledy.str(), brak_miejsca);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, PelneWyjscie,
                         testing::Values(przerwany_dialog{"od_poczatku", 0, "360\nn\n12\nk\n"},
                                         przerwany_dialog{"w_raporcie", 100, "n\n12\nk\n"},
                                         przerwany_dialog{"przy_menu", 295, "n\n12\nk\n"}),
                         nazwa_przypadku());

}  // namespace
