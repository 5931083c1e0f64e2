// Standard input and output of different kinds: keys from a pipe with the
// screen a terminal, lines typed ahead at the menu while the output goes
// elsewhere, and input whose read fails, told from input that ends.
#include "nazwa_przypadku.h"
#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the program says when a read of its standard input failed with `kod`.
std::string blad_odczytu(int kod)
{
    return "dzielniki: blad odczytu: " + std::string(std::strerror(kod)) + "\n";
}

// The command that runs the program under test from bash, quoted.
std::string program_w_bashu() { return "'" + badany_program() + "'"; }

// The screen is cleared because it is a terminal, wherever the keys come from.
TEST(WejscieZPotoku, CCzysciEkranTerminala)
{
    sesja_pty s("printf '1\\nc2\\nk' | " + program_w_bashu(), rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zakonczenie));
    EXPECT_EQ(s.tekst(), zacheta + raport_1 + "\n\n" + czyszczenie + zacheta + raport_2 +
                             zakonczenie);
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

// Output piped on (`dzielniki | tee log`) while the keys come from a terminal:
// two lines typed at once at the menu are both reported, the second after
// its N is taken from what the terminal handed over with the first.
TEST(WejscieZTerminala, WierszeWpisaneNaZapasPrzyMenu)
{
    sesja_pty s(program_w_bashu() + " | cat; exit ${PIPESTATUS[0]}", rodzaj_sesji::polecenie_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    s.pisz("n36\rn45\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(raport_wzorcowy(45)));
    EXPECT_EQ(s.tekst(), zacheta + "12\n" + raport_12 + "\n\n" + zacheta + raport_wzorcowy(36) +
                             "\n\n" + zacheta + raport_wzorcowy(45));
    zakoncz(s);
}

// At a terminal too: continued in the background with SIGTTIN and SIGTTOU
// ignored, the program's read of the terminal fails (EIO) rather than stop
// it. That is an error, not K: the program ends at once with status 1.
TEST(WejscieZTerminala, BladOdczytuWTle)
{
    sesja_pty s("", rodzaj_sesji::powloka_bash);
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki, 10000));
    s.pisz("sh -c \"trap '' TTIN TTOU; exec " + program_w_bashu() + "\"\r");
    ASSERT_TRUE(s.czekaj_na(zacheta));
    s.pisz("12\r");
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    s.pisz("\x1a");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
    s.pisz("bg; wait %1; echo \"[status $?]\"\r");
    ASSERT_TRUE(s.czekaj_na("[status 1]\n" + zacheta_powloki));
    EXPECT_NE(s.tekst().find(blad_odczytu(EIO)), std::string::npos) << s.tekst();
    terminal_zdrowy(s);
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

// Standard input that holds `dane` and then ends: a socket whose other end is
// gone. When that end went with bytes of its own unread (`zerwane`), the read
// after `dane` fails with ECONNRESET instead. -1 if no socket can be made.
int gniazdo(const std::string& dane, bool zerwane)
{
    int konce[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, konce) != 0)
        return -1;
    const bool wyslane =
        write(konce[0], dane.data(), dane.size()) == static_cast<ssize_t>(dane.size()) &&
        (!zerwane || write(konce[1], "x", 1) == 1);
    close(konce[0]);
    if (!wyslane) {
        close(konce[1]);
        return -1;
    }
    return konce[1];
}

struct odczyt {
    const char* nazwa;
    std::string przekierowanie;  // of standard input in bash; "" for the socket
    std::string dane;            // what the socket holds
    bool zerwane;
    std::string wyjscie;
    std::string bledy;
    int status;
};

void PrintTo(const odczyt& p, std::ostream* os) { *os << p.nazwa; }

class BladOdczytu : public testing::TestWithParam<odczyt> {};

// A read that fails ends the program at once, wherever it waits: the line
// left open is ended, the reason goes to standard error, the status is 1.
// Input that ends is K at the menu, as it always was.
TEST_P(BladOdczytu, KomunikatIStatus)
{
    const odczyt& p = GetParam();
    std::string przekierowanie = p.przekierowanie;
    int fd = -1;
    if (przekierowanie.empty()) {
        fd = gniazdo(p.dane, p.zerwane);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        przekierowanie = "<&" + std::to_string(fd);
    }
    const wynik_procesu w =
        uruchom("/bin/bash", "", "", {"-c", "exec \"$0\" " + przekierowanie, badany_program()});
    if (fd >= 0)
        close(fd);
    EXPECT_EQ(w.wyjscie, p.wyjscie);
    EXPECT_EQ(w.bledy, p.bledy);
    EXPECT_EQ(w.status, p.status);
}

INSTANTIATE_TEST_SUITE_P(
    Miejsca, BladOdczytu,
    testing::Values(
        odczyt{"katalog", "< /", "", false, zacheta + "\n", blad_odczytu(EISDIR), 1},
        odczyt{"zamkniete_wejscie", "<&-", "", false, zacheta + "\n", blad_odczytu(EBADF), 1},
        odczyt{"przy_drugiej_zachecie", "", "12\nn", true,
               zacheta + raport_12 + "\n\n" + zacheta + "\n", blad_odczytu(ECONNRESET), 1},
        odczyt{"przy_menu", "", "12\n", true, zacheta + raport_12 + "\n",
               blad_odczytu(ECONNRESET), 1},
        odczyt{"przy_pozegnaniu", "", "12\nk", true,
               zacheta + raport_12 + "\n\n" + pozegnanie + "\n", blad_odczytu(ECONNRESET), 1},
        odczyt{"koniec_przy_menu", "", "12\n", false, zacheta + raport_12 + zakonczenie, "", 0}),
    nazwa_przypadku());

}  // namespace
