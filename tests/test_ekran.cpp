// The prompt on a real terminal's screen (tmux), as a person sees it: a
// Ctrl-Z that stops nothing draws nothing, a continue draws it once.
#include "ekran_tmux.h"
#include "pomoc.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

const std::string cyfry = "1234567890123456789012345678901234567890";

// Rows above the program's: its prompt starts well below the window's top,
// so that the rows a narrower window adds above the cursor are still there.
const std::string nad = "nad 1\nnad 2\nnad 3\nnad 4\nnad 5\nnad 6\nnad 7\nnad 8";
const int wiersze_nad = 8;
const std::string polecenie = "printf 'nad 1\\nnad 2\\nnad 3\\nnad 4\\nnad 5\\nnad 6\\nnad "
                              "7\\nnad 8\\n'; EDITRC=/dev/null exec '" PROGRAM "'";

// The screen with the prompt and `linia` on it, `szerokosc` wide.
std::string z_linia(const std::string& linia, int szerokosc)
{
    return nad + "\n" + zawiniete(zacheta + linia, szerokosc);
}

// Types `tekst` and waits until the program has taken it all.
void wpisz(ekran_tmux& e, const std::string& tekst, const std::vector<std::string>& klawisze = {})
{
    ASSERT_TRUE(e.po_akcji([&] {
        e.pisz(tekst);
        if (!klawisze.empty())
            e.klawisze(klawisze);
    }));
}

// The program is the terminal's own (`tmux new dzielniki`), an orphaned
// process group that Ctrl-Z does not stop: nothing on screen changes, so
// nothing is drawn, however far the line wraps.
TEST(Ekran, CtrlZBezZatrzymaniaNicNieRysuje)
{
    ekran_tmux e(polecenie, 40, 20);
    ASSERT_TRUE(e.czekaj_na_ekran(z_linia("", 40)));
    wpisz(e, cyfry);
    for (int raz = 0; raz < 3; ++raz)
        ASSERT_TRUE(e.po_akcji([&] { e.klawisze({"C-z"}); }));
    wpisz(e, "5");
    EXPECT_TRUE(e.czekaj_na_ekran(z_linia(cyfry + "5", 40)));
}

// Stopped and continued (SIGSTOP, which nothing can catch), the program draws
// the prompt and line once, from the first column of the cursor's row, where
// a shell would have left the cursor: the line's first row stays above.
TEST(Ekran, PoWznowieniuRysujeRazOdKursora)
{
    // Not the window's own process, which tmux itself would continue.
    ekran_tmux e(polecenie.substr(0, polecenie.rfind("exec ")) + "'" PROGRAM "'; exit", 40, 20);
    ASSERT_TRUE(e.czekaj_na_ekran(z_linia("", 40)));
    wpisz(e, cyfry);
    const pid_t program = e.pid();
    ASSERT_TRUE(e.po_akcji([&] {
        kill(program, SIGSTOP);
        EXPECT_TRUE(czekaj_az([&] { return zatrzymany(program); }));
        kill(program, SIGCONT);
    }));
    wpisz(e, "5");
    const std::string pierwszy_wiersz = zacheta + cyfry.substr(0, 40 - zacheta.size());
    EXPECT_TRUE(e.czekaj_na_ekran(nad + "\n" + pierwszy_wiersz + "\n" +
                                  zawiniete(zacheta + cyfry + "5", 40)));
}

}  // namespace
