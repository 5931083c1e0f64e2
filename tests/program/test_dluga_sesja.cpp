#include "oczekiwane.h"
#include "uruchom.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::size_t ile_razy(const std::string& tekst, const std::string& wzor)
{
    std::size_t ile = 0;
    for (std::size_t p = tekst.find(wzor); p != std::string::npos; p = tekst.find(wzor, p + 1))
        ++ile;
    return ile;
}

struct sesja {
    std::string wejscie;
    std::size_t liczby = 0;
    std::size_t zle_linie = 0;
};

// Random numbers answered with N or C, or left unanswered (the next number
// then stands for N), with stray keys before the answer and now and then a
// line that is no number; K at the end.
sesja losowa_sesja(std::size_t ile)
{
    std::mt19937 los(777);
    std::uniform_int_distribution<std::int32_t> liczba(-2147483647 - 1, 2147483647);
    const std::string zbedne = "xyzab \t\x1b[A!";
    const std::string odpowiedzi = "nNcC ";
    sesja s;
    bool bez_odpowiedzi = false;
    for (std::size_t i = 0; i < ile; ++i) {
        if (los() % 50 == 0) {
            const bool litery = los() % 2;
            s.wejscie += litery ? "abc\n" : "99999999999999999999\n";
            // Unanswered, the menu reads the letters: their c is its key.
            if (!(litery && bez_odpowiedzi))
                ++s.zle_linie;
        }
        s.wejscie += std::to_string(liczba(los)) + "\n";
        ++s.liczby;
        for (unsigned k = los() % 3; k > 0; --k)
            s.wejscie += zbedne[los() % zbedne.size()];
        const char odpowiedz = i + 1 < ile ? odpowiedzi[los() % odpowiedzi.size()] : 'k';
        bez_odpowiedzi = odpowiedz == ' ';
        s.wejscie += odpowiedz;
        s.wejscie += '\n';
    }
    return s;
}

// 100000 numbers end with status 0, a report for each, and no more memory
// than a session of 100.
TEST(DlugaSesja, StoTysiecyLiczb)
{
    const sesja krotka = losowa_sesja(100);
    const sesja dluga = losowa_sesja(100000);
    const wynik_procesu k = uruchom(badany_program(), krotka.wejscie);
    const wynik_procesu d = uruchom(badany_program(), dluga.wejscie);
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(ile_razy(d.wyjscie, "Ilosc dzielnikow: "), dluga.liczby);
    EXPECT_EQ(ile_razy(d.wyjscie, "To nie jest liczba") + ile_razy(d.wyjscie, "poza zakresem"),
              dluga.zle_linie);
    EXPECT_EQ(ile_razy(d.wyjscie, menu), dluga.liczby);
    EXPECT_TRUE(konczy_sie(d.wyjscie, pozegnanie + "\n"));
    EXPECT_LE(d.pamiec_kb, k.pamiec_kb + 1024) << "short session: " << k.pamiec_kb << " KiB";
}

}  // namespace
