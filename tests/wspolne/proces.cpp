// The plumbing under the pipe runner and the pseudo-terminal: starting a
// child cleanly, reading what it writes, waiting for its end.
#include "proces.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// CI may start the tests with standard streams closed; a pipe must not land on them.
const bool standardowe_otwarte = [] {
    // open gives the lowest free number and the loop goes upward, so a closed descriptor is
    // refilled by exactly its own number: with 0 open and 1 closed, open returns 1.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) != fd)
            return false;
    return true;
}();

}  // namespace

int status_procesu(int w)
{
    if (WIFEXITED(w))
        return WEXITSTATUS(w);
    // A program ended by SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(w))
        return 128 + WTERMSIG(w);
    return -1;
}

const char* wine() { return std::getenv("DZIELNIKI_WINE"); }

void domyslne_sygnaly()
{
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE, SIGCONT})
        signal(s, SIG_DFL);
}

void wykonaj(const std::string& program, const std::string& katalog,
             const std::vector<std::string>& argumenty)
{
    // _exit leaves the forked copy without flushing the stdio buffers or running the exit handlers
    // it shares with the test process.
    if (!katalog.empty() && chdir(katalog.c_str()) != 0)
        _exit(126);
    std::vector<const char*> argv;
    // Under wine the program becomes the first argument and wine itself is what runs. execv does
    // not search PATH, so argv[0] must be a path.
    if (wine() != nullptr)
        argv.push_back(wine());
    argv.push_back(program.c_str());
    for (const std::string& a : argumenty)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
}

std::string bez_cr(const std::string& tekst)
{
    std::string wynik;
    // Only a CR directly before an LF is dropped: "a\r\r\n" becomes "a\r\n", and a CR at the very
    // end stays.
    for (std::size_t i = 0; i < tekst.size(); ++i)
        if (!(tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n'))
            wynik += tekst[i];
    return wynik;
}

std::string badany_program()
{
    const char* exe = std::getenv("DZIELNIKI_EXE");
    return exe != nullptr ? exe : PROGRAM;
}

int czekaj_na_koniec(pid_t pid, int ms, long* pamiec_kb)
{
    const auto koniec = zegar::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int w = 0;
        rusage zuzycie{};
        // WNOHANG makes this return 0 while the child runs. The look comes before the deadline
        // check, so `ms` of 0 still gives one look.
        const pid_t r = wait4(pid, &w, WNOHANG, &zuzycie);
        if (r == pid) {
            if (pamiec_kb != nullptr)
                *pamiec_kb = zuzycie.ru_maxrss;
            return status_procesu(w);
        }
        if (r < 0 || zegar::now() > koniec)
            return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool dopisz(int fd, std::string& odczytane, int ms)
{
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, ms) <= 0)
        return false;
    char bufor[4096];
    const ssize_t n = read(fd, bufor, sizeof bufor);
    // End of file and read errors give the same false as a timeout, so callers keep their own
    // deadline.
    if (n <= 0)
        return false;
    odczytane.append(bufor, static_cast<std::size_t>(n));
    return true;
}

bool czytaj_az(int fd, std::string& odczytane, const std::function<bool()>& gotowe, int ms,
               int co_ms)
{
    const auto koniec = zegar::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Checked before the first read, so text collected earlier can satisfy the condition at
        // once.
        if (gotowe())
            return true;
        const auto zostalo =
            std::chrono::duration_cast<std::chrono::milliseconds>(koniec - zegar::now()).count();
        if (zostalo <= 0)
            return false;
        // With 5000 ms left and `co_ms` 1 the read waits 1 ms; with -1 it waits all 5000.
        const int limit = static_cast<int>(co_ms >= 0 && co_ms < zostalo ? co_ms : zostalo);
        if (!dopisz(fd, odczytane, limit) && zegar::now() >= koniec)
            return false;
    }
}

int koniec_czytajac(pid_t pid, int fd, std::string& odczytane, int ms)
{
    const auto koniec = zegar::now() + std::chrono::milliseconds(ms);
    int status = -2;
    while (status == -2 && zegar::now() < koniec) {
        status = czekaj_na_koniec(pid, 0);
        // At end of file dopisz returns at once, and the sleep keeps the loop from spinning.
        if (status == -2 && !(fd >= 0 && dopisz(fd, odczytane, 10)))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

void zamknij_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    // The reset makes a second call do nothing, rather than close a number since given to another
    // file.
    fd = -1;
}

void zabij_jesli_trwa(pid_t pid, int status)
{
    // A reaped process's number may already belong to another, and kill with -1 would signal every
    // process it may reach.
    if (status == -2 && pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}
