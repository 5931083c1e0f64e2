#include "platforma.h"

#include "klawisze.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <climits>

namespace {

termios tryb_zwykly;
termios tryb_klawisza;
volatile std::sig_atomic_t w_trybie_klawisza = 0;

void przywroc_terminal()
{
    if (w_trybie_klawisza)
        tcsetattr(STDIN_FILENO, TCSANOW, &tryb_zwykly);
}

// Leaves the terminal as it was, then lets the signal do what it does by default.
void koniec_przez_sygnal(int sygnal)
{
    przywroc_terminal();
    std::signal(sygnal, SIG_DFL);
    std::raise(sygnal);
}

void instaluj(int sygnal, void (*obsluga)(int));

// Stops with a normal terminal; SIGCONT brings key mode back.
void zatrzymanie(int sygnal)
{
    const int errno_przed = errno;
    przywroc_terminal();
    std::signal(sygnal, SIG_DFL);
    sigset_t zestaw;
    sigemptyset(&zestaw);
    sigaddset(&zestaw, sygnal);
    sigprocmask(SIG_UNBLOCK, &zestaw, nullptr);
    std::raise(sygnal);
    instaluj(sygnal, zatrzymanie);  // running again
    errno = errno_przed;
}

// However we were stopped (Ctrl-Z, or SIGSTOP, which cannot be caught), the
// shell has put its own terminal modes back meanwhile.
void wznowienie(int)
{
    const int errno_przed = errno;
    if (w_trybie_klawisza)
        tcsetattr(STDIN_FILENO, TCSANOW, &tryb_klawisza);
    errno = errno_przed;
}

// A signal that the shell made us ignore stays ignored.
void instaluj(int sygnal, void (*obsluga)(int))
{
    struct sigaction stara {};
    sigaction(sygnal, nullptr, &stara);
    if (stara.sa_handler == SIG_IGN)
        return;
    struct sigaction nowa {};
    nowa.sa_handler = obsluga;
    sigemptyset(&nowa.sa_mask);
    sigaction(sygnal, &nowa, nullptr);
}

// One byte from the keyboard; waits at most `limit_ms` when it is not negative.
int bajt(int limit_ms)
{
    if (limit_ms >= 0) {
        pollfd pfd{STDIN_FILENO, POLLIN, 0};
        int gotowe;
        while ((gotowe = poll(&pfd, 1, limit_ms)) < 0 && errno == EINTR) {
        }
        if (gotowe == 0)
            return -2;
    }
    unsigned char znak;
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, &znak, 1);
        if (n == 1)
            return znak;
        if (n < 0 && errno == EINTR)
            continue;
        return -1;
    }
}

}  // namespace

bool platforma_klawiatura() { return isatty(STDIN_FILENO) == 1; }

bool platforma_ekran() { return isatty(STDOUT_FILENO) == 1; }

// A terminal window stays open after the program, with its shell.
bool platforma_wlasne_okno() { return false; }

void platforma_start()
{
    for (int sygnal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        instaluj(sygnal, koniec_przez_sygnal);
    instaluj(SIGTSTP, zatrzymanie);
    instaluj(SIGCONT, wznowienie);
}

void platforma_tryb_klawisza(bool wlaczony)
{
    // Signals wait until the flag and the terminal agree, so no handler can
    // restore or re-apply key mode halfway through the switch.
    sigset_t wszystkie, przed;
    sigfillset(&wszystkie);
    sigprocmask(SIG_BLOCK, &wszystkie, &przed);
    if (!wlaczony) {
        przywroc_terminal();
        w_trybie_klawisza = 0;
    } else if (tcgetattr(STDIN_FILENO, &tryb_zwykly) == 0) {
        tryb_klawisza = tryb_zwykly;
        tryb_klawisza.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        tryb_klawisza.c_cc[VMIN] = 1;
        tryb_klawisza.c_cc[VTIME] = 0;
        w_trybie_klawisza = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &tryb_klawisza);
    }
    sigprocmask(SIG_SETMASK, &przed, nullptr);
}

int platforma_klawisz() { return dekoduj_klawisz(bajt); }

void platforma_czysc_ekran(std::ostream& wy)
{
    wy << "\x1b[H\x1b[2J\x1b[3J";
    wy.flush();
}

// Opened without blocking, which a pipe with no writer would; looked at before it is read.
std::FILE* platforma_otworz(const std::string& sciezka)
{
    const int fd = open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat stan {};
    std::FILE* plik = nullptr;
    if (fstat(fd, &stan) == 0 && S_ISREG(stan.st_mode))
        plik = fdopen(fd, "rb");
    if (plik == nullptr)
        close(fd);
    return plik;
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
