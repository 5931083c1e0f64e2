#include "klawisze.h"

namespace {

constexpr int esc = 0x1b;

// CSI: parameter and intermediate bytes, then one final byte.
void pomin_csi(const zrodlo_bajtow& nastepny)
{
    int b = nastepny(limit_sekwencji_ms);
    if (b == '[') {  // the Linux console's F1-F5: ESC [ [ A
        nastepny(limit_sekwencji_ms);
        return;
    }
    while (b >= 0x20 && b <= 0x3f)
        b = nastepny(limit_sekwencji_ms);
}

void pomin_sekwencje(const zrodlo_bajtow& nastepny)
{
    const int b = nastepny(limit_sekwencji_ms);
    if (b == '[')
        pomin_csi(nastepny);
    else if (b == 'O')  // SS3: ESC O and one byte
        nastepny(limit_sekwencji_ms);
    // A timeout is a lone Esc; any other byte came with it as Alt+key.
}

// A UTF-8 lead byte announces how many continuation bytes follow.
int dalsze_bajty_utf8(int b)
{
    if (b >= 0xf0)
        return 3;
    if (b >= 0xe0)
        return 2;
    if (b >= 0xc0)
        return 1;
    return 0;
}

}  // namespace

int dekoduj_klawisz(const zrodlo_bajtow& nastepny, const zwrot_bajtu& oddaj, int koniec_wejscia)
{
    const int b = nastepny(-1);
    if (b == klawisz_blad)
        return klawisz_blad;
    if (b < 0 || (b == koniec_wejscia && b != 0))
        return -1;
    if (b == esc) {
        pomin_sekwencje(nastepny);
        return 0;
    }
    if (b < 0x80)
        return b;
    // Not every such byte starts UTF-8 (a Latin-2 letter under LANG=C, a
    // character cut short): the key typed after it must not go with it.
    for (int i = dalsze_bajty_utf8(b); i > 0; --i) {
        const int dalszy = nastepny(limit_sekwencji_ms);
        if (dalszy < 0)
            break;
        if (dalszy < 0x80 || dalszy > 0xbf) {
            oddaj(dalszy);
            break;
        }
    }
    return 0;
}

int dekoduj_kod_konsoli(const zrodlo_kodow& getch, const czeka_kod& kbhit)
{
    const int kod = getch();
    if (kod == 3)
        return klawisz_przerwania;
    if ((kod == 0 || kod == 224) && kbhit()) {  // the key's own code came with it
        getch();
        return 0;
    }
    return kod >= 0 && kod < 128 ? kod : 0;
}
