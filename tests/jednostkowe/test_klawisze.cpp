#include "klawisze.h"
#include "nazwa_przypadku.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct przypadek {
    const char* nazwa;
    std::string bajty;
    int kod;
    std::size_t zuzyte;
    int koniec_wejscia = -1;  // the terminal's end-of-input byte; -1: none
};

void PrintTo(const przypadek& p, std::ostream* os) { *os << p.nazwa; }

class Klawisze : public testing::TestWithParam<przypadek> {};

// The bytes stand for what is already typed: past them a wait times out and
// an unbounded read finds the end of input.
TEST_P(Klawisze, JedenCalyKlawisz)
{
    const przypadek& p = GetParam();
    std::size_t poz = 0;
    const int kod = dekoduj_klawisz(
        [&](int limit_ms) {
            if (poz < p.bajty.size())
                return static_cast<int>(static_cast<unsigned char>(p.bajty[poz++]));
            return limit_ms >= 0 ? -2 : -1;
        },
        p.koniec_wejscia);
    EXPECT_EQ(kod, p.kod);
    EXPECT_EQ(poz, p.zuzyte);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Klawisze,
    testing::Values(przypadek{"n", "nk", 'n', 1}, przypadek{"N", "N", 'N', 1},
                    przypadek{"c", "c", 'c', 1}, przypadek{"C", "C", 'C', 1},
                    przypadek{"k", "k", 'k', 1}, przypadek{"K", "K", 'K', 1},
                    przypadek{"strzalka_w_gore", "\x1b[An", 0, 3},
                    przypadek{"strzalka_w_prawo", "\x1b[Cn", 0, 3},
                    przypadek{"ss3", "\x1bOAn", 0, 3},
                    przypadek{"f5", "\x1b[15~n", 0, 5},
                    przypadek{"f1_konsoli_linuksa", "\x1b[[An", 0, 4},
                    przypadek{"ctrl_strzalka", "\x1b[1;5Cn", 0, 6},
                    przypadek{"sam_esc", "\x1b", 0, 1},
                    przypadek{"alt_n", "\x1bnk", 0, 2},
                    przypadek{"urwana_sekwencja", "\x1b[1;", 0, 4},
                    przypadek{"litera_utf8", "\xc5\x82n", 0, 2},
                    przypadek{"znak_utf8_3_bajty", "\xe2\x82\xac" "n", 0, 3},
                    przypadek{"znak_utf8_4_bajty", "\xf0\x9f\x98\x80" "n", 0, 4},
                    // The first and last lead byte of each length.
                    przypadek{"utf8_c2", "\xc2\x80n", 0, 2},
                    przypadek{"utf8_df", "\xdf\xbfn", 0, 2},
                    przypadek{"utf8_e0", "\xe0\xa0\x80n", 0, 3},
                    przypadek{"utf8_ef", "\xef\xbf\xbfn", 0, 3},
                    przypadek{"utf8_f0", "\xf0\x90\x80\x80n", 0, 4},
                    przypadek{"utf8_f4", "\xf4\x8f\xbf\xbfn", 0, 4},
                    przypadek{"nul", std::string("\0n", 2), 0, 1},
                    przypadek{"cr", "\rn", '\r', 1}, przypadek{"ctrl_d", "\x04n", 4, 1},
                    przypadek{"koniec_wejscia", "", -1, 0},
                    // The terminal's end-of-input key ends the input like its end.
                    przypadek{"ctrl_d_gdy_eof", "\x04n", -1, 1, 4},
                    przypadek{"ctrl_b_gdy_eof", "\x02n", -1, 1, 2},
                    przypadek{"ctrl_d_gdy_eof_to_ctrl_b", "\x04n", 4, 1, 2},
                    przypadek{"nul_nigdy", std::string("\0n", 2), 0, 1, 0},
                    przypadek{"sekwencja_z_bajtem_eof", "\x1b[4~n", 0, 4, '4'}),
    nazwa_przypadku());

}  // namespace

// Key presses at the Windows console: each the codes _getch returns for it,
// all there at once, which _kbhit tells.
struct kody_konsoli {
    const char* nazwa;
    std::vector<std::vector<int>> nacisniecia;
    int klawisz;
    std::size_t zuzyte;  // codes read
};

void PrintTo(const kody_konsoli& p, std::ostream* os) { *os << p.nazwa; }

class KodyKonsoli : public testing::TestWithParam<kody_konsoli> {};

// Past the presses nothing is waiting, and _getch would wait for ever: the
// decoder must not call it then.
TEST_P(KodyKonsoli, JedenCalyKlawisz)
{
    const kody_konsoli& p = GetParam();
    std::size_t klawisz = 0, kod = 0, zuzyte = 0;
    const auto getch = [&] {
        if (klawisz == p.nacisniecia.size()) {
            ADD_FAILURE() << "read past the keys pressed";
            return 'x' + 0;
        }
        const int wynik = p.nacisniecia[klawisz][kod++];
        if (kod == p.nacisniecia[klawisz].size()) {
            ++klawisz;
            kod = 0;
        }
        ++zuzyte;
        return wynik;
    };
    const auto kbhit = [&] { return kod > 0; };
    EXPECT_EQ(dekoduj_kod_konsoli(getch, kbhit), p.klawisz);
    EXPECT_EQ(zuzyte, p.zuzyte);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, KodyKonsoli,
    testing::Values(
        kody_konsoli{"n", {{'n'}, {'k'}}, 'n', 1}, kody_konsoli{"K", {{'K'}}, 'K', 1},
        kody_konsoli{"strzalka", {{224, 'M'}, {'n'}}, 0, 2},
        kody_konsoli{"f1", {{0, 59}, {'n'}}, 0, 2},
        // Second codes that are menu letters: a key taken in part would end or clear.
        kody_konsoli{"strzalka_w_lewo", {{224, 'K'}, {'n'}}, 0, 2},
        kody_konsoli{"f9", {{0, 'C'}, {'n'}}, 0, 2},
        kody_konsoli{"ctrl_c", {{3}, {'n'}}, klawisz_przerwania, 1},
        kody_konsoli{"litera_spoza_ascii", {{165}, {'n'}}, 0, 1},
        kody_konsoli{"enter", {{13}, {'n'}}, 13, 1},
        // Code page 852 letters as wine gives them, below zero: keys, not an end.
        kody_konsoli{"a_z_ogonkiem_ujemne", {{-91}, {'n'}}, 0, 1},
        kody_konsoli{"bajt_ff_jako_minus_jeden", {{-1}, {'n'}}, 0, 1},
        kody_konsoli{"o_kreskowane_ujemne", {{-32}, {'n'}}, 0, 1},
        // O acute is 224 too; alone, it takes no key after it.
        kody_konsoli{"o_kreskowane_224", {{224}, {'n'}}, 0, 1},
        kody_konsoli{"samo_zero", {{0}, {'n'}}, 0, 1}),
    nazwa_przypadku());
