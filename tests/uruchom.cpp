/*
 * Starts a program as a child process, on pipes or on a pseudo-terminal, feeds it input, gathers
 * its output and reduces its end to one number. One-shot runs go through a single poll loop; the
 * two session classes append to a growing text and wait until a condition holds on that text, on
 * the terminal's modes or on the child's state in /proc. Status -2 means "end not collected yet"
 * throughout: it lets a wait be repeated, and it tells the clean-up code to kill and reap the
 * child. Once a child has been reaped, its status has to be kept, because the system gives it out
 * once.
 */
#include "uruchom.h"

#include "pomoc.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Folds a wait status into one number as shells do: exit 3 gives 3, death by SIGKILL (9) gives
// 137. The fallback is -1, not -2, which callers take as "still running".
int status_procesu(int w)
{
    if (WIFEXITED(w))
        return WEXITSTATUS(w);
    if (WIFSIGNALED(w))
        return 128 + WTERMSIG(w);
    return -1;
}

const char* wine() { return std::getenv("DZIELNIKI_WINE"); }

// A clean start for a child: whoever runs the tests may ignore signals (a
// Python harness ignores SIGPIPE), and ignored signals pass through exec.
void domyslne_sygnaly()
{
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE, SIGCONT})
        signal(s, SIG_DFL);
}

// Runs in a forked child and never returns. It leaves through _exit, so the copy of the test
// process runs no exit handlers and flushes no inherited buffers a second time. Status 126 means
// the folder could not be entered, 127 that the program could not be started.
[[noreturn]] void wykonaj(const std::string& program, const std::string& katalog,
                          const std::vector<std::string>& argumenty = {})
{
    // The folder changes before execv, so a relative program path is looked up from `katalog`.
    if (!katalog.empty() && chdir(katalog.c_str()) != 0)
        _exit(126);
    std::vector<const char*> argv;
    // Under wine the program's path becomes the first argument and wine itself is what execv
    // starts. execv does not search PATH, so the variable must hold a path.
    if (wine() != nullptr)
        argv.push_back(wine());
    argv.push_back(program.c_str());
    for (const std::string& a : argumenty)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
}

// Drops a CR only when an LF follows directly: "a\r\r\n" becomes "a\r\n", and a CR at the very end
// stays. Callers pass the whole text gathered so far, so a pair split between two reads is still
// folded.
std::string bez_cr(const std::string& tekst)
{
    std::string wynik;
    for (std::size_t i = 0; i < tekst.size(); ++i)
        if (!(tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n'))
            wynik += tekst[i];
    return wynik;
}

using zegar = std::chrono::steady_clock;

// CI may start the tests with standard streams closed; a pipe must not land on them.
const bool standardowe_otwarte = [] {
    // open returns the lowest free descriptor, so going upwards from 0 makes it fill exactly the
    // gap being looked at. If a pipe end were itself 0, 1 or 2, the child would close its own
    // standard stream in the loop after dup2.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) != fd)
            return false;
    return true;
}();

}  // namespace

std::string badany_program()
{
    const char* exe = std::getenv("DZIELNIKI_EXE");
    return exe != nullptr ? exe : PROGRAM;
}

int czekaj_na_koniec(pid_t pid, int ms, long* pamiec_kb)
{
    // The child is looked at before the deadline is, so `ms` of 0 is a single quick check that
    // does not wait for the end.
    const auto koniec = zegar::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int w = 0;
        rusage zuzycie{};
        // wait4 reaps like waitpid and also reports this one child's resource use, from which the
        // peak memory is taken.
        const pid_t r = wait4(pid, &w, WNOHANG, &zuzycie);
        if (r == pid) {
            if (pamiec_kb != nullptr)
                *pamiec_kb = zuzycie.ru_maxrss;
            return status_procesu(w);
        }
        // A failed wait4, as for a child already reaped, gives -2 as well, so callers must not ask
        // again after receiving a real status.
        if (r < 0 || zegar::now() > koniec)
            return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

namespace {

// Starts `program` in `katalog` with its standard input on `we` (our end
// written) and its output on `wy` (our end read); with `bl` given, its errors
// too, else they stay ours. -1 if no pipe can be made.
pid_t start_w_potokach(const std::string& program, const std::string& katalog,
                       const std::vector<std::string>& argumenty, int& we, int& wy, int* bl)
{
    // The -1 pair marks "no error pipe", and the child's closing loop skips it.
    int p_we[2], p_wy[2], p_bl[2] = {-1, -1};
    if (pipe(p_we) != 0 || pipe(p_wy) != 0 || (bl != nullptr && pipe(p_bl) != 0))
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        domyslne_sygnaly();
        dup2(p_we[0], 0);
        dup2(p_wy[1], 1);
        if (bl != nullptr)
            dup2(p_bl[1], 2);
        // The child must drop its copy of p_we[1] above all: while it held a write end of its own
        // input, it would never see that input end.
        for (int fd : {p_we[0], p_we[1], p_wy[0], p_wy[1], p_bl[0], p_bl[1]})
            if (fd >= 0)
                close(fd);
        wykonaj(program, katalog, argumenty);
    }
    // The parent lets go of the child's ends, or its reads from `wy` would never reach end of file
    // after the child is gone.
    close(p_we[0]);
    close(p_wy[1]);
    we = p_we[1];
    wy = p_wy[0];
    if (bl != nullptr) {
        close(p_bl[1]);
        *bl = p_bl[0];
    }
    // A program that has ended must fail our write, not kill the tests.
    signal(SIGPIPE, SIG_IGN);
    return pid;
}

// Appends what `fd` has within `ms` to `odczytane`; false if nothing came.
bool dopisz(int fd, std::string& odczytane, int ms)
{
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, ms) <= 0)
        return false;
    char bufor[4096];
    const ssize_t n = read(fd, bufor, sizeof bufor);
    // End of file and a read error, such as EIO from a terminal whose other side is closed, return
    // at once without using up `ms`.
    if (n <= 0)
        return false;
    odczytane.append(bufor, static_cast<std::size_t>(n));
    return true;
}

// Reads `fd` into `odczytane` until `gotowe` holds; false if `ms` pass first.
// `gotowe` is looked at after each read, and every `co_ms` when nothing comes.
bool czytaj_az(int fd, std::string& odczytane, const std::function<bool()>& gotowe, int ms,
               int co_ms = -1)
{
    const auto koniec = zegar::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // The condition is tested before any reading, so text gathered by an earlier call can
        // satisfy it.
        if (gotowe())
            return true;
        const auto zostalo =
            std::chrono::duration_cast<std::chrono::milliseconds>(koniec - zegar::now()).count();
        if (zostalo <= 0)
            return false;
        // With 5000 ms left, `co_ms` of 1 waits 1 ms per round, while the default of -1 waits the
        // full 5000 for output. An empty round is therefore no failure until the deadline has
        // passed.
        const int limit = static_cast<int>(co_ms >= 0 && co_ms < zostalo ? co_ms : zostalo);
        if (!dopisz(fd, odczytane, limit) && zegar::now() >= koniec)
            return false;
    }
}

// The process's state letter, and how many times it has gone to sleep so far.
struct stan_procesu {
    char stan = '?';
    long uspienia = -1;
};

stan_procesu stan(pid_t pid)
{
    std::ifstream plik("/proc/" + std::to_string(pid) + "/status");
    stan_procesu wynik;
    std::string nazwa;
    // The file is read word by word. After "State:" the next character is the letter itself, and
    // the description behind it goes by as unknown words. If the file cannot be read, '?' and -1
    // remain.
    while (plik >> nazwa) {
        if (nazwa == "State:")
            plik >> wynik.stan;
        else if (nazwa == "voluntary_ctxt_switches:" && plik >> wynik.uspienia)
            break;
    }
    return wynik;
}

// The process is in a read of its standard input (Linux's /proc tells).
bool czyta_wejscie(pid_t pid)
{
    std::ifstream wywolanie("/proc/" + std::to_string(pid) + "/syscall");
    std::string numer, fd;
    // The second field is the call's first argument, here the descriptor. For a process that is
    // running the file holds the single word "running", so the second extraction fails and the
    // answer is false.
    return wywolanie >> numer >> fd && numer == std::to_string(SYS_read) && fd == "0x0";
}

}  // namespace

// Only an interruptible sleep is that wait: as the read wakes,
// for a byte or a signal, it sleeps uninterruptibly on the terminal's locks
// before it has taken either. The call is looked at between two looks that
// see the same sleep, so it is the call of that sleep.
long czeka_na_wejscie(pid_t pid)
{
    const stan_procesu przed = stan(pid);
    const bool w_odczycie = czyta_wejscie(pid);
    const stan_procesu po = stan(pid);
    // If the count goes from 7 to 8 between the looks, the call seen may belong to either sleep,
    // so the result is -1. A vanished process also gives -1, since its state stays '?'.
    const bool ta_sama = po.stan == 'S' && po.uspienia == przed.uspienia;
    return w_odczycie && ta_sama ? po.uspienia : -1;
}

bool zatrzymany(pid_t pid) { return stan(pid).stan == 'T'; }

pid_t potomek(pid_t pid)
{
    const std::string numer = std::to_string(pid);
    std::ifstream potomkowie("/proc/" + numer + "/task/" + numer + "/children");
    pid_t pierwszy = -1;
    return potomkowie >> pierwszy ? pierwszy : -1;
}

bool czekaj_az(const std::function<bool()>& warunek, int ms)
{
    const auto koniec = zegar::now() + std::chrono::milliseconds(ms);
    while (!warunek()) {
        if (zegar::now() > koniec)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

namespace {

// Waits at most `ms` for the process to end, reading `fd` (if open) meanwhile,
// so that it never blocks on a full pipe or terminal.
int koniec_czytajac(pid_t pid, int fd, std::string& odczytane, int ms)
{
    const auto koniec = zegar::now() + std::chrono::milliseconds(ms);
    int status = -2;
    while (status == -2 && zegar::now() < koniec) {
        // Each round takes one look at the process and then reads for up to 10 ms. Reading stops
        // once the end is seen, so a test that needs the last output waits for it with czekaj_na
        // first.
        status = czekaj_na_koniec(pid, 0);
        // The pause also covers a descriptor at end of file, where dopisz returns at once and the
        // loop would otherwise spin.
        if (status == -2 && !(fd >= 0 && dopisz(fd, odczytane, 10)))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

// Resetting to -1 makes a second call harmless, as when a destructor follows an explicit close.
void zamknij_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// The test on `pid` matters: after a failed fork it is -1, and kill(-1) would signal every process
// this user may signal. The waitpid leaves no zombie behind.
void zabij_jesli_trwa(pid_t pid, int status)
{
    if (status == -2 && pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

}  // namespace

// Feeds the input and drains both outputs in one loop, because writing everything first could
// leave both sides blocked, each on a full pipe.
wynik_procesu uruchom(const std::string& program, const std::string& wejscie,
                      const std::string& katalog, const std::vector<std::string>& argumenty)
{
    int we = -1, wy = -1, bl = -1;
    const pid_t pid = start_w_potokach(program, katalog, argumenty, we, wy, &bl);
    if (pid < 0)
        return {};
    // Without this, a write larger than the room in the pipe would block and the outputs would go
    // unread.
    fcntl(we, F_SETFL, O_NONBLOCK);

    wynik_procesu wynik;
    std::size_t wyslane = 0;
    // Closing at once is how an empty input reaches the program: as end of file.
    if (wejscie.empty())
        close(we);
    bool wy_otwarte = true, bl_otwarte = true, we_otwarte = !wejscie.empty();
    const auto koniec = zegar::now() + std::chrono::seconds(300);
    while ((wy_otwarte || bl_otwarte) && zegar::now() < koniec) {
        pollfd fds[3] = {{wy, POLLIN, 0}, {bl, POLLIN, 0}, {we, POLLOUT, 0}};
        // poll skips entries with a negative descriptor and reports no events for them, so closed
        // streams keep their place in the array.
        if (!wy_otwarte)
            fds[0].fd = -1;
        if (!bl_otwarte)
            fds[1].fd = -1;
        if (!we_otwarte)
            fds[2].fd = -1;
        // The one-second limit lets the loop look at its overall deadline even when the program is
        // silent.
        if (poll(fds, 3, 1000) < 0 && errno != EINTR)
            break;
        char bufor[65536];
        for (int i = 0; i < 2; ++i) {
            // A hang-up can come with data still in the pipe, so reading goes on until read
            // returns 0, and that marks the stream as closed.
            if (!(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            const ssize_t n = read(fds[i].fd, bufor, sizeof bufor);
            if (n > 0)
                (i == 0 ? wynik.wyjscie : wynik.bledy).append(bufor, static_cast<std::size_t>(n));
            else
                (i == 0 ? wy_otwarte : bl_otwarte) = false;
        }
        if (we_otwarte && (fds[2].revents & (POLLOUT | POLLERR))) {
            // A partial write moves `wyslane` on: if 65536 of 100000 bytes fit, the next round
            // sends the remaining 34464. When the program has closed its input, the write fails
            // and sending stops.
            const ssize_t n = write(we, wejscie.data() + wyslane, wejscie.size() - wyslane);
            if (n > 0)
                wyslane += static_cast<std::size_t>(n);
            if (n < 0 || wyslane == wejscie.size()) {
                close(we);
                we_otwarte = false;
            }
        }
    }
    if (we_otwarte)
        close(we);
    close(wy);
    close(bl);
    if (wine() != nullptr) {
        wynik.wyjscie = bez_cr(wynik.wyjscie);
        wynik.bledy = bez_cr(wynik.bledy);
    }
    // Both outputs may close before the process ends, so it gets ten more seconds. After that the
    // test fails and the process is killed, with -2 left in the result.
    wynik.status = czekaj_na_koniec(pid, 10000, &wynik.pamiec_kb);
    if (wynik.status == -2)
        ADD_FAILURE() << program << " did not end";
    zabij_jesli_trwa(pid, wynik.status);
    return wynik;
}

sesja_potoku::sesja_potoku(const std::string& program)
{
    pid_ = start_w_potokach(program, "", {}, we_, wy_, nullptr);
    EXPECT_GT(pid_, 0);
}

sesja_potoku::~sesja_potoku()
{
    zabij_jesli_trwa(pid_, status_);
    zamknij_fd(we_);
    zamknij_fd(wy_);
}

void sesja_potoku::pisz(const std::string& bajty)
{
    EXPECT_EQ(write(we_, bajty.data(), bajty.size()), static_cast<ssize_t>(bajty.size()));
}

bool sesja_potoku::czekaj_na(const std::string& znacznik, int ms)
{
    // The text is never cleared, so waiting twice for the same marker succeeds at once if nothing
    // new was read in between.
    if (czytaj_az(wy_, odczytane_, [&] { return konczy_sie(odczytane_, znacznik); }, ms))
        return true;
    ADD_FAILURE() << "no \"" << znacznik << "\" after:\n" << odczytane_;
    return false;
}

void sesja_potoku::zamknij_wejscie() { zamknij_fd(we_); }

int sesja_potoku::czekaj_na_koniec(int ms)
{
    // The status is kept because the process can be reaped once; later calls return the stored
    // value.
    if (status_ == -2)
        status_ = koniec_czytajac(pid_, wy_, odczytane_, ms);
    return status_;
}

namespace {

// Just enough job control to stop and continue one job.
[[noreturn]] void powloka(const std::string& program)
{
    // With SIGTTOU ignored, this shell can call tcsetpgrp from the background without being
    // stopped.
    for (int s : {SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT})
        signal(s, SIG_IGN);
    const pid_t zadanie = fork();
    if (zadanie == 0) {
        // Parent and child both set the group, so it exists whichever of them runs first.
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        // The defaults return only after tcsetpgrp, which needs SIGTTOU ignored, and before exec,
        // which would pass ignored signals on to the program.
        for (int s : {SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT})
            signal(s, SIG_DFL);
        wykonaj(program, "");
    }
    setpgid(zadanie, zadanie);
    tcsetpgrp(STDIN_FILENO, zadanie);
    for (;;) {
        int w = 0;
        if (waitpid(zadanie, &w, WUNTRACED) != zadanie)
            _exit(125);
        // The shell ends with its job's status, so the session reports the program's own result.
        if (!WIFSTOPPED(w))
            _exit(status_procesu(w));
        tcsetpgrp(STDIN_FILENO, getpgrp());
        const char znacznik[] = "[zatrzymany]\n";
        (void)!write(STDOUT_FILENO, znacznik, sizeof znacznik - 1);
        char c = 0;
        while (read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
        }
        // The job gets the terminal before it wakes; in the other order it could touch the
        // terminal from the background and be stopped again. The negative pid signals the whole
        // group.
        tcsetpgrp(STDIN_FILENO, zadanie);
        kill(-zadanie, SIGCONT);
    }
}

// A plain prompt with no escape codes around it, and no history file written.
[[noreturn]] void powloka_bash()
{
    setenv("PS1", zacheta_powloki.c_str(), 1);
    setenv("TERM", "dumb", 1);
    setenv("HISTFILE", "", 1);
    setenv("INPUTRC", "/dev/null", 1);
    execl("/bin/bash", "bash", "--norc", "--noprofile", "-i", static_cast<char*>(nullptr));
    _exit(127);
}

[[noreturn]] void powloka_dash()
{
    setenv("PS1", zacheta_powloki.c_str(), 1);
    // ENV names a startup file for an interactive shell, which could change the prompt the tests
    // wait for.
    unsetenv("ENV");
    execl("/bin/dash", "dash", "-i", static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace

sesja_pty::sesja_pty(const std::string& program, rodzaj_sesji rodzaj)
{
    winsize rozmiar{};
    rozmiar.ws_row = 40;
    rozmiar.ws_col = 120;
    // The child gets the new terminal as its standard streams and controlling terminal. `pid_` is
    // this direct child: for jak_zadanie and the interactive shells it is the shell, not the
    // program under test.
    pid_ = forkpty(&master_, nullptr, nullptr, &rozmiar);
    if (pid_ == 0) {
        domyslne_sygnaly();
        // The line editor as on any terminal: no user's settings, a known terminal.
        setenv("EDITRC", "/dev/null", 1);
        setenv("TERM", "xterm", 1);
        if (rodzaj == rodzaj_sesji::jak_zadanie)
            powloka(program);
        if (rodzaj == rodzaj_sesji::polecenie_bash) {
            execl("/bin/bash", "bash", "-c", program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (rodzaj == rodzaj_sesji::powloka_bash)
            powloka_bash();
        if (rodzaj == rodzaj_sesji::powloka_dash)
            powloka_dash();
        wykonaj(program, "");
    }
    EXPECT_GT(pid_, 0);
}

std::string sesja_pty::nazwa_terminala() const
{
    // ptsname returns a static buffer that a later call may overwrite, hence the copy.
    const char* nazwa = ptsname(master_);
    return nazwa ? nazwa : "";
}

sesja_pty::~sesja_pty()
{
    zabij_jesli_trwa(pid_, status_);
    zamknij();
}

void sesja_pty::pisz(const std::string& bajty)
{
    EXPECT_EQ(write(master_, bajty.data(), bajty.size()), static_cast<ssize_t>(bajty.size()));
}

bool sesja_pty::czytaj(int ms) { return dopisz(master_, odczytane_, ms); }

bool sesja_pty::czekaj_na(const std::string& znacznik, int ms)
{
    if (czytaj_az(master_, odczytane_, [&] { return konczy_sie(tekst(), znacznik); }, ms))
        return true;
    ADD_FAILURE() << "no \"" << znacznik << "\" after:\n" << tekst();
    return false;
}

bool sesja_pty::czekaj_na_fragment(const std::string& znacznik, int ms)
{
    if (czytaj_az(master_, odczytane_, [&] { return tekst().find(znacznik) != std::string::npos; },
                  ms))
        return true;
    ADD_FAILURE() << "no \"" << znacznik << "\" in:\n" << tekst();
    return false;
}

bool sesja_pty::czekaj_na_klawisz(const std::string& znacznik, int ms)
{
    // Each of the two waits has its own `ms`, so together they can take twice as long.
    return czekaj_na(znacznik, ms) && czekaj_na_tryb(tryb_klawisza, ms);
}

bool sesja_pty::czekaj_na_tryb(bool (*warunek)(const termios&), int ms)
{
    // A change of modes produces no output that would wake poll, so they are looked at every
    // millisecond, while reading goes on to keep the program from blocking.
    if (czytaj_az(master_, odczytane_, [&] { return warunek(tryb()); }, ms, 1))
        return true;
    ADD_FAILURE() << "waited in vain for the terminal's modes after:\n" << tekst();
    return false;
}

bool sesja_pty::pisz_i_czekaj_na_odczyt(const std::string& bajty, int ms)
{
    return zrob_i_czekaj_na_odczyt([&] { pisz(bajty); }, ms);
}

bool sesja_pty::zrob_i_czekaj_na_odczyt(const std::function<void()>& akcja, int ms)
{
    // Asleep in the read first: a sleep still to come from what came before
    // must not count as one after the action.
    long przed = -1;
    const auto czeka = [&] { return (przed = czeka_na_wejscie(pid_)) >= 0; };
    // If the count was 7 before the action, the result is -1 while the program is awake, and 8 or
    // more once it sleeps in the read again.
    const auto czyta = [&] { return czeka_na_wejscie(pid_) > przed; };
    // The comma expression runs the action only after the first wait has succeeded, and then
    // starts the second wait.
    if (czytaj_az(master_, odczytane_, czeka, ms, 1) &&
        (akcja(), czytaj_az(master_, odczytane_, czyta, ms, 1)))
        return true;
    ADD_FAILURE() << "waited in vain for the program to read its input again after:\n" << tekst();
    return false;
}

std::string sesja_pty::tekst() const { return bez_cr(odczytane_); }

termios sesja_pty::tryb() const
{
    termios t{};
    EXPECT_EQ(tcgetattr(master_, &t), 0);
    return t;
}

void sesja_pty::ustaw_tryb(const termios& t)
{
    EXPECT_EQ(tcsetattr(master_, TCSANOW, &t), 0);
}

void sesja_pty::zmien_rozmiar(int kolumny, int wiersze)
{
    winsize rozmiar{};
    rozmiar.ws_col = static_cast<unsigned short>(kolumny);
    rozmiar.ws_row = static_cast<unsigned short>(wiersze);
    EXPECT_EQ(ioctl(master_, TIOCSWINSZ, &rozmiar), 0);
}

// Closing the master hangs up the terminal. czekaj_na_koniec still works afterwards, because a
// descriptor of -1 is waited on without reading.
void sesja_pty::zamknij() { zamknij_fd(master_); }

int sesja_pty::czekaj_na_koniec(int ms)
{
    if (status_ == -2)
        status_ = koniec_czytajac(pid_, master_, odczytane_, ms);
    return status_;
}

void terminal_zdrowy(sesja_pty& s)
{
    s.pisz("cat\r");
    // bash's line editor has its own modes, so the text is typed only once `cat` has the terminal
    // in line mode. A failed ASSERT leaves just this helper, not the calling test.
    ASSERT_TRUE(s.czekaj_na_tryb(tryb_zwykly));
    s.pisz("abc\r");
    // The first "abc" is the terminal's echo and the second is what `cat` prints, so both echo and
    // line input are checked.
    EXPECT_TRUE(s.czekaj_na("abc\nabc\n"));
    // Ctrl-D on an empty line is end of input, which ends `cat`.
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
    // Without an argument, `exit` passes on the last command's status, so the 0 expected below
    // covers the program's own status too.
    s.pisz("exit\r");
    EXPECT_EQ(s.czekaj_na_koniec(), 0);
}
