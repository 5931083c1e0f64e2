/*
 * Plays fixed exchanges on a pseudo-terminal session, waiting after keys for the text, terminal
 * mode or exit that shows they were taken.
 */
#include "sprawdzenia.h"

#include "oczekiwane.h"

#include <gtest/gtest.h>

void terminal_zdrowy(sesja_pty& s)
{
    s.pisz("cat\r");
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_zwykly));
    s.pisz("abc\r");
    // The first abc is the terminal's echo, the second what cat writes back.
    EXPECT_TRUE(s.czekaj_na("abc\nabc\n"));
    // Control-D on an empty line ends cat's input.
    s.pisz("\x04");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
}

void wpisz_i_sprawdz(sesja_pty& s, const std::string& klawisze, std::int32_t n)
{
    s.pisz(klawisze);
    ASSERT_TRUE(s.czekaj_na_klawisz(menu));
    EXPECT_TRUE(konczy_sie(s.tekst(), "\n" + raport_wzorcowy(n))) << s.tekst();
}

void zakoncz(sesja_pty& s)
{
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    s.pisz("x");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}

void zakoncz_w_powloce(sesja_pty& s)
{
    s.pisz("k");
    ASSERT_TRUE(s.czekaj_na_klawisz(pozegnanie));
    s.pisz("x");
    ASSERT_TRUE(s.czekaj_na(zacheta_powloki));
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}
