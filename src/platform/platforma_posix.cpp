#include "platforma.h"

#include "klawiatura.h"
#include "klawisze.h"
#include "tryby_terminala.h"
#include "wejscie.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace {

// Single keys, unechoed; signals still work (Ctrl-C, Ctrl-Z).
termios klawisze_z(const termios& zwykly)
{
    termios t = zwykly;
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

// The terminal's end-of-input key (Ctrl-D unless changed), or -1 when there is none.
int znak_konca_wejscia()
{
    const cc_t znak = tryb_zwykly_ustawienia().c_cc[VEOF];
    return znak == _POSIX_VDISABLE ? -1 : znak;
}

// One byte of a key, with no paste's end in between.
int bajt_klawisza(int limit_ms)
{
    int b;
    while ((b = klawiatura_bajt(limit_ms)) == bajt_koniec_wklejenia) {
    }
    return b;
}

}  // namespace

long wejscie_czytaj(char* bufor, std::size_t n) { return read(STDIN_FILENO, bufor, n); }

long wejscie_wznowienia() { return tryby_wznowienia(); }

bool platforma_klawiatura() { return isatty(STDIN_FILENO) == 1; }

bool platforma_ekran() { return isatty(STDOUT_FILENO) == 1; }

// A terminal window stays open after the program, with its shell.
bool platforma_wlasne_okno() { return false; }

// Only the options that every system has: --help and -h.
bool platforma_pytanie_o_pomoc(std::string_view) { return false; }

// The places as an install lays them out, and the man page it installs.
pomoc_systemu platforma_pomoc()
{
    return {"Tablice liczb pierwszych, liczby_pierwsze.txt, program czyta z katalogu\n"
            "roboczego, a gdy jej tam nie ma, z katalogu programu albo z\n"
            "../share/dzielniki/ wzgledem niego.\n",
            "Wiecej: man dzielniki\n"};
}

void platforma_start() { tryby_start(); }

void platforma_tryb_klawisza(bool wlaczony, const char* wiersz)
{
    if (!wlaczony)
        tryb_zwykly_przywroc();
    else
        tryb_ustaw(tryb_klawisza, klawisze_z, platforma_ekran() ? wiersz : nullptr);
}

void platforma_zacheta_linii(const char* zacheta)
{
    tryb_zwykly_wiersz(platforma_ekran() && zacheta != nullptr && *zacheta != '\0' ? zacheta
                                                                                 : nullptr);
}

int platforma_klawisz()
{
    const int pierwszy = bajt_klawisza(-1);
    if (pierwszy >= 0 && klawiatura_wkleja()) {
        klawiatura_oddaj(pierwszy);
        return klawisz_wklejenie;
    }
    bool wziety = false;
    return dekoduj_klawisz(
        [&](int limit_ms) {
            if (wziety)
                return bajt_klawisza(limit_ms);
            wziety = true;
            return pierwszy;
        },
        klawiatura_oddaj, znak_konca_wejscia());
}

int platforma_wklejony(bool wez)
{
    if (!klawiatura_wkleja())
        return -1;
    const int b = klawiatura_bajt(-1);
    if (b < 0)
        return -1;
    if (!wez)
        klawiatura_oddaj(b);
    return b;
}

void platforma_czysc_ekran(std::ostream& wy)
{
    wy << "\x1b[H\x1b[2J\x1b[3J";
    wy.flush();
}

// Where no regular file can be seen (nothing there, a folder we may not
// search, a symlink loop) there is nothing to open. Opened without blocking
// all the same: the file could change in between, and a pipe with no writer
// would block.
otwarcie platforma_otworz(const std::string& sciezka, std::FILE*& plik)
{
    plik = nullptr;
    struct stat stan {};
    if (stat(sciezka.c_str(), &stan) != 0 || !S_ISREG(stan.st_mode))
        return otwarcie::brak;
    const int fd = open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? otwarcie::brak : otwarcie::blad;
    if (fstat(fd, &stan) != 0 || !S_ISREG(stan.st_mode)) {
        close(fd);
        return otwarcie::brak;
    }
    plik = fdopen(fd, "rb");
    if (plik != nullptr)
        return otwarcie::otwarty;
    close(fd);
    return otwarcie::blad;
}

std::string platforma_katalog_programu()
{
    char sciezka[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", sciezka, sizeof sciezka);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof sciezka)
        return "";
    std::string wynik(sciezka, static_cast<size_t>(n));
    return wynik.substr(0, wynik.rfind('/') + 1);
}

// Lexically: the folders it is given come from getcwd and /proc/self/exe,
// which leave no links in them, so a .. after one of them is its parent.
std::string platforma_pelna_sciezka(const std::string& sciezka)
{
    std::filesystem::path pelna = sciezka;
    if (pelna.is_relative()) {
        std::error_code blad;
        const std::filesystem::path roboczy = std::filesystem::current_path(blad);
        if (blad)
            return "";
        pelna = roboczy / pelna;
    }
    std::string wynik = pelna.lexically_normal().string();
    if (wynik.size() > 1 && wynik.back() == '/')
        wynik.pop_back();
    return wynik;
}
