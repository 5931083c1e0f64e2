/*
 * Checks the prime table loader against text built in memory: what it stores and what it reports.
 * Layout cases pass all 200000 primes through a formatting function, turn the string into a FILE
 * and let `wczytaj_tablice` fill the global `liczby_p`, which must then match the sieve entry by
 * entry. Damaged texts are judged by the message alone. Streams that fail partway and the file
 * made by the build go to the loader directly. Every load works on the same `liczby_p`, so no test
 * may count on what another left there.
 */
#include "nazwa_przypadku.h"
#include "plik_w_pamieci.h"
#include "sito.h"
#include "tablica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// The 200000 primes, entry i written as `format(i, p)`.
std::string plik_tablicy_z(const std::function<std::string(std::size_t, std::int32_t)>& format)
{
    // `i` counts from 0 here, while the loader's messages count entries from 1.
    std::string tresc;
    const std::vector<std::int32_t>& p = pierwsze_200000();
    for (std::size_t i = 0; i < p.size(); ++i)
        tresc += format(i, p[i]);
    return tresc;
}

blad_tablicy wczytaj(const std::string& tresc)
{
    // Without this, primes left by an earlier load would let a loader that stores nothing pass the
    // comparison.
    std::fill(liczby_p, liczby_p + zakres, 0);
    std::FILE* plik = plik_w_pamieci(tresc);
    const blad_tablicy wynik = wczytaj_tablice(plik);
    // The loader leaves the stream open, so whoever opened it closes it, here after the result is
    // taken.
    std::fclose(plik);
    return wynik;
}

struct uklad {
    const char* nazwa;
    std::function<std::string(std::size_t, std::int32_t)> format;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the bytes of the
// struct.
void PrintTo(const uklad& p, std::ostream* os) { *os << p.nazwa; }

class UkladPliku : public testing::TestWithParam<uklad> {};

TEST_P(UkladPliku, DajeTeSamaTablice)
{
    const blad_tablicy blad = wczytaj(plik_tablicy_z(GetParam().format));
    // On a failed load the test ends here with the loader's own message, since comparing a partly
    // filled table would add nothing.
    ASSERT_EQ(blad.rodzaj, blad_tablicy::brak) << opis_bledu(blad);
    EXPECT_TRUE(std::equal(liczby_p, liczby_p + zakres, pierwsze_200000().begin()));
}

std::string s(std::int32_t p) { return std::to_string(p); }

// Each lambda writes one entry with its separator, so a layout is fixed by what it adds around the
// number. With `zera_wiodace` entry i gets i % 50 zeros: i = 3 gives "0007,", and i = 50 starts
// again with none.
INSTANTIATE_TEST_SUITE_P(
    Uklady, UkladPliku,
    testing::Values(
        uklad{"przecinki", [](std::size_t, std::int32_t p) { return s(p) + ","; }},
        uklad{"przecinek_i_spacja", [](std::size_t, std::int32_t p) { return s(p) + ", "; }},
        uklad{"srednik_lf", [](std::size_t, std::int32_t p) { return s(p) + ";\n"; }},
        uklad{"srednik_crlf", [](std::size_t, std::int32_t p) { return s(p) + ";\r\n"; }},
        uklad{"biale_znaki_wszedzie",
              [](std::size_t, std::int32_t p) { return "\r\n\t " + s(p) + " \r\n\v\f;"; }},
        uklad{"znak_plus", [](std::size_t, std::int32_t p) { return "+" + s(p) + "|"; }},
        uklad{"separator_minus", [](std::size_t, std::int32_t p) { return s(p) + "-"; }},
        uklad{"zera_wiodace",
              [](std::size_t i, std::int32_t p) { return std::string(i % 50, '0') + s(p) + ","; }},
        uklad{"same_spacje", [](std::size_t, std::int32_t p) { return s(p) + " "; }},
        uklad{"same_konce_linii", [](std::size_t, std::int32_t p) { return s(p) + "\r\n"; }},
        uklad{"bez_ostatniego_separatora",
              [](std::size_t i, std::int32_t p) { return s(p) + (i + 1 < 200000 ? "," : ""); }},
        uklad{"nadmiarowe_wpisy",
              [](std::size_t i, std::int32_t p) {
                  // The junk follows entry 200000, so the load succeeds only if reading stops once
                  // the table is full.
                  return s(p) + (i + 1 < 200000 ? "," : ",1,0,x,-5,99999999999999,");
              }},
        // Runs of entries shaped alike, each run ended by one shaped otherwise:
        // a blank before the separator, or none, one or two blanks after it.
        uklad{"odstep_przed_separatorem",
              [](std::size_t i, std::int32_t p) { return s(p) + (i % 3 == 2 ? " \t;" : ", "); }},
        uklad{"rozne_odstepy_po_separatorze",
              [](std::size_t i, std::int32_t p) {
                  // The cycle of four gives "2,3,\r\n5, 7, 11,13,\r\n" and so on, so the spacing
                  // after the separator keeps changing between neighbours.
                  return s(p) + (i % 4 == 0 ? "," : i % 4 == 1 ? ",\r\n" : ", ");
              }},
        // The table ends inside such a run: the rising entries after it stay out.
        uklad{"dalsze_rosnace_wpisy", [](std::size_t i, std::int32_t p) {
                  return s(p) + (i + 1 < 200000 ? ", " : ", 2750160, 2750170, 2750180, 2750190, ");
              }}),
    nazwa_przypadku());

struct uszkodzenie {
    const char* nazwa;
    std::string tresc;
    // An empty text here means that the loader must accept the content.
    const char* komunikat;
};

void PrintTo(const uszkodzenie& p, std::ostream* os) { *os << p.nazwa; }

class UszkodzonyPlik : public testing::TestWithParam<uszkodzenie> {};

TEST_P(UszkodzonyPlik, Komunikat)
{
    EXPECT_EQ(opis_bledu(wczytaj(GetParam().tresc)), GetParam().komunikat);
}

// The full table, with entry `nr` (from 1) written as `wpis`.
std::string z_wpisem(std::size_t nr, const std::string& wpis)
{
    // `nr` counts from 1 and `i` from 0: for nr = 5 the entry with i = 4 is replaced, so `wpis`
    // stands where 11 was.
    return plik_tablicy_z(
        [&](std::size_t i, std::int32_t p) { return (i + 1 == nr ? wpis : s(p)) + ", "; });
}

std::string pierwsze_wpisy(std::size_t ile)
{
    // Entries past `ile` add nothing, not even a separator, so the text just ends: 199999 leaves
    // out only 2750159.
    return plik_tablicy_z([&](std::size_t i, std::int32_t p) { return i < ile ? s(p) + "," : ""; });
}

// The number in a message is the first entry that breaks a rule. Entries 9 and 10 should be 23 and
// 29, so 23 as entry 10 repeats and 22 falls. 2147483648 is one more than a 32-bit signed entry
// can hold, and 44521 is 211 * 211. In "2,,3,5" the empty place counts as entry 2. The last case
// is composite too, but lies past 46349 and is accepted.
INSTANTIATE_TEST_SUITE_P(
    Uszkodzenia, UszkodzonyPlik,
    testing::Values(
        uszkodzenie{"pusty", "", "Blad: plik liczby_pierwsze.txt zawiera tylko 0 liczb z 200000"},
        uszkodzenie{"same_biale", " \r\n\n\t",
                    "Blad: plik liczby_pierwsze.txt zawiera tylko 0 liczb z 200000"},
        uszkodzenie{"trzy_liczby", "2,3,5",
                    "Blad: plik liczby_pierwsze.txt zawiera tylko 3 liczb z 200000"},
        uszkodzenie{"o_jedna_za_malo", pierwsze_wpisy(199999),
                    "Blad: plik liczby_pierwsze.txt zawiera tylko 199999 liczb z 200000"},
        uszkodzenie{"litery", z_wpisem(5, "abc"),
                    "Blad: niepoprawna liczba nr 5 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"sam_znak", z_wpisem(200000, "-"),
                    "Blad: niepoprawna liczba nr 200000 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"poza_zakresem", z_wpisem(3, "99999999999"),
                    "Blad: niepoprawna liczba nr 3 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"tuz_poza_zakresem", z_wpisem(200000, "2147483648"),
                    "Blad: niepoprawna liczba nr 200000 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"zero", z_wpisem(1, "0"),
                    "Blad: niepoprawna liczba nr 1 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"jedynka", z_wpisem(1, "1"),
                    "Blad: niepoprawna liczba nr 1 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"ujemna", z_wpisem(1, "-2"),
                    "Blad: niepoprawna liczba nr 1 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"powtorzona", z_wpisem(10, "23"),
                    "Blad: niepoprawna liczba nr 10 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"malejaca", z_wpisem(10, "22"),
                    "Blad: niepoprawna liczba nr 10 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"podwojny_separator", "2,,3,5",
                    "Blad: niepoprawna liczba nr 2 w pliku liczby_pierwsze.txt"},
        // Rising, yet a prime is missing: the factors and divisors of its
        // multiples would be wrong. 46349 is the first prime whose square
        // passes 32 bits, the last entry the factor search looks at.
        uszkodzenie{"bez_trojki", z_wpisem(2, "4"),
                    "Blad: niepoprawna liczba nr 2 w pliku liczby_pierwsze.txt"},
        // A composite below the prime it stands for: 121 would be reported prime.
        uszkodzenie{"9_zamiast_11", z_wpisem(5, "9"),
                    "Blad: niepoprawna liczba nr 5 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"211_do_kwadratu", z_wpisem(4628, "44521"),
                    "Blad: niepoprawna liczba nr 4628 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"bez_46337", z_wpisem(4792, "46339"),
                    "Blad: niepoprawna liczba nr 4792 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"bez_46349", z_wpisem(4793, "46350"),
                    "Blad: niepoprawna liczba nr 4793 w pliku liczby_pierwsze.txt"},
        uszkodzenie{"zlozona_dalej_nie_szkodzi", z_wpisem(4794, "46352"), ""}),
    nazwa_przypadku());

// A FILE that gives the first `do_bledu` bytes of `tresc`, then fails to read.
class plik_z_bledem {
public:
    // Only a reference to `tresc` is kept, so the string must outlive this object. The limit is
    // cut to the string's length, which keeps the copying in `czytaj` inside it.
    plik_z_bledem(const std::string& tresc, std::size_t do_bledu)
        : tresc_(tresc), do_bledu_(std::min(do_bledu, tresc.size()))
    {
        // The stream holds `this` as its cookie, so the object must stay at one address, and
        // copying is deleted for that reason. Only reading has a callback.
        plik_ = fopencookie(this, "rb", {czytaj, nullptr, nullptr, nullptr});
    }
    ~plik_z_bledem() { std::fclose(plik_); }
    plik_z_bledem(const plik_z_bledem&) = delete;
    plik_z_bledem& operator=(const plik_z_bledem&) = delete;
    std::FILE* plik() const { return plik_; }

private:
    static ssize_t czytaj(void* ja, char* bufor, std::size_t n)
    {
        plik_z_bledem& p = *static_cast<plik_z_bledem*>(ja);
        // Returning -1 marks a read error; 0 would mean end of file, the very case the loader has
        // to tell apart from this one.
        if (p.poz_ == p.do_bledu_) {
            errno = EIO;
            return -1;
        }
        // A short count is allowed, so the error waits for the next call: with a limit of 6, the
        // first read of a large block gives "2,3,5," and the second fails.
        n = std::min(n, p.do_bledu_ - p.poz_);
        std::memcpy(bufor, p.tresc_.data() + p.poz_, n);
        p.poz_ += n;
        return static_cast<ssize_t>(n);
    }
    const std::string& tresc_;
    std::size_t do_bledu_;
    std::size_t poz_ = 0;
    std::FILE* plik_;
};

struct blad_odczytu {
    const char* nazwa;
    long do_bledu;  // bytes of the real table read before the error; below 0, from its end
};

void PrintTo(const blad_odczytu& p, std::ostream* os) { *os << p.nazwa; }

class BladOdczytu : public testing::TestWithParam<blad_odczytu> {};

// A read error is not the end of the file: no count is reported for it.
TEST_P(BladOdczytu, NieJestKrotkaTablica)
{
    // Static, so the table text is built once for all the cases and outlives each stream that
    // refers to it.
    static const std::string tablica =
        plik_tablicy_z([](std::size_t, std::int32_t p) { return s(p) + ","; });
    const long do_bledu = GetParam().do_bledu;
    // A negative value counts back from the end: -1 gives size - 1 bytes, so the digits of 2750159
    // arrive whole and only its comma is lost. That must still count as a read error.
    const plik_z_bledem plik(tablica, do_bledu >= 0 ? static_cast<std::size_t>(do_bledu)
                                                    : tablica.size() - static_cast<std::size_t>(-do_bledu));
    ASSERT_NE(plik.plik(), nullptr);
    EXPECT_EQ(opis_bledu(wczytaj_tablice(plik.plik())),
              "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Miejsca, BladOdczytu,
    testing::Values(blad_odczytu{"od_razu", 0}, blad_odczytu{"po_trzech_liczbach", 6},
                    blad_odczytu{"w_pierwszym_bloku", 1000},
                    blad_odczytu{"w_polowie", 800000},
                    blad_odczytu{"przed_ostatnim_bajtem", -1}),
    nazwa_przypadku());

TEST(Tablica, BrakPliku)
{
    // The error value is made by hand, so this checks the wording alone and opens no file.
    EXPECT_EQ(opis_bledu({blad_tablicy::nie_otwarto, 0}),
              "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt");
}

// The file the build generates holds exactly the first 200000 primes, each
// followed by a separator, and the program's loader accepts it.
TEST(Tablica, WygenerowanyPlik)
{
    std::ifstream plik(TABLICA, std::ios::binary);
    ASSERT_TRUE(plik);
    std::vector<std::int32_t> wpisy;
    std::int32_t n;
    char separator;
    // Each round needs both a number and a separator, so a last number without its comma would not
    // be stored and the count below would be one short.
    while (plik >> n >> separator) {
        ASSERT_EQ(separator, ',');
        wpisy.push_back(n);
    }
    // Text that is no number also ends the loop, but before the end of the file, which this check
    // catches.
    EXPECT_TRUE(plik.eof());
    // Must stop the test on a wrong count, as front() and back() need a vector that is not empty.
    ASSERT_EQ(wpisy.size(), 200000u);
    EXPECT_EQ(wpisy.front(), 2);
    EXPECT_EQ(wpisy.back(), 2750159);
    EXPECT_EQ(wpisy, pierwsze_200000());

    // The same file again, now through the loader, which applies its own rules to the entries.
    std::FILE* f = std::fopen(TABLICA, "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(wczytaj_tablice(f).rodzaj, blad_tablicy::brak);
    std::fclose(f);
}

}  // namespace
