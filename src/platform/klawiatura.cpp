#include "klawiatura.h"

#include "klawisze.h"
#include "platforma.h"
#include "wejscie.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

bool wkleja = false;
// The last pasted byte was a CR: an LF right after it ends no other line.
bool po_cr = false;

int surowy(int limit_ms, bool przerwij)
{
    const int z_bufora = wejscie_z_bufora();
    if (z_bufora >= 0)
        return z_bufora;
    if (platforma_blad_odczytu() != 0)
        return klawisz_blad;
    if (limit_ms >= 0) {
        pollfd pfd{STDIN_FILENO, POLLIN, 0};
        int gotowe;
        while ((gotowe = poll(&pfd, 1, limit_ms)) < 0 && errno == EINTR) {
        }
        if (gotowe == 0)
            return bajt_brak;
    }
    unsigned char znak;
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, &znak, 1);
        if (n == 1)
            return znak;
        if (n < 0 && errno == EINTR) {
            if (przerwij)
                return bajt_przerwany;
            continue;
        }
        if (n == 0)
            return bajt_koniec;
        wejscie_blad(errno);
        return klawisz_blad;
    }
}

// After an Esc: 0 for the rest of a paste's start marker, 1 for its end
// marker's, else -1 with the bytes read after the Esc put back. A marker
// comes whole, as a key's sequence does.
int znacznik_wklejenia()
{
    static const char wzor[] = "[20?~";
    int przeczytane[sizeof wzor - 1];
    int ile = 0;
    int rodzaj = -1;
    while (ile < static_cast<int>(sizeof wzor - 1)) {
        const int b = surowy(limit_sekwencji_ms, false);
        if (b < 0)
            break;
        przeczytane[ile++] = b;
        if (wzor[ile - 1] == '?' && (b == '0' || b == '1'))
            rodzaj = b - '0';
        else if (b != wzor[ile - 1])
            break;
    }
    if (ile == static_cast<int>(sizeof wzor - 1) && przeczytane[ile - 1] == '~')
        return rodzaj;
    while (ile > 0)
        klawiatura_oddaj(przeczytane[--ile]);
    return -1;
}

}  // namespace

int klawiatura_bajt(int limit_ms, bool przerwij)
{
    for (;;) {
        const int b = surowy(limit_ms, przerwij);
        if (b == 0x1b) {
            const int znacznik = znacznik_wklejenia();
            if (znacznik == 0) {
                wkleja = true;
                po_cr = false;
                continue;
            }
            if (znacznik == 1) {
                const bool bylo = wkleja;
                wkleja = false;
                if (bylo)
                    return bajt_koniec_wklejenia;
                continue;
            }
        }
        if (b >= 0 && wkleja) {
            const bool lf_po_cr = b == '\n' && po_cr;
            po_cr = b == '\r';
            if (lf_po_cr)
                continue;
        }
        return b;
    }
}

bool klawiatura_wkleja() { return wkleja; }

void klawiatura_oddaj(int bajt) { wejscie_oddaj(static_cast<char>(bajt)); }
