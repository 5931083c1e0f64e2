/*
 * Drives a program inside a private tmux server by running the tmux command once per request and
 * reading its output through a pipe. The constructor starts a detached session named "t", which
 * the later commands address, and the destructor ends the server. Input goes in as keys, and the
 * state comes back as captured text, a cursor position or a process id. The waiting methods poll
 * that state until it fits or the time runs out, and then record a test failure with the screen in
 * it.
 */
#include "ekran_tmux.h"

#include "uruchom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// The socket path is built from katalog_, which is declared before gniazdo_ and so exists by then.
ekran_tmux::ekran_tmux(const std::string& polecenie, int szerokosc, int wysokosc)
    : gniazdo_(katalog_ / "tmux")
{
    tmux({"new-session", "-d", "-s", "t", "-x", std::to_string(szerokosc), "-y",
          std::to_string(wysokosc), polecenie});
}

// This body runs before the members are destroyed, so the socket's folder is still there when the
// server is told to stop.
ekran_tmux::~ekran_tmux() { tmux({"kill-server"}); }

namespace {

// tmux's output, with `argumenty` after its name; empty if it cannot run.
std::string z_tmux(std::vector<std::string> argumenty)
{
    argumenty.insert(argumenty.begin(), "tmux");
    int potok[2];
    if (pipe(potok) != 0)
        return "";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(potok[1], STDOUT_FILENO);
        close(potok[0]);
        close(potok[1]);
        // TMUX is set inside a tmux session; without it the child does not take itself for nested
        // when the tests themselves run under tmux.
        unsetenv("TMUX");
        std::vector<char*> argv;
        // argv only points into the strings of argumenty, so they must stay unchanged until
        // execvp, which also needs the closing null pointer.
        for (std::string& a : argumenty)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held its own write end open, read would never report the end of the output.
    close(potok[1]);
    std::string wynik;
    char bufor[4096];
    ssize_t n;
    // Read everything before waitpid: a child with more output than the pipe holds would block in
    // write while the parent waited for it to exit.
    while ((n = read(potok[0], bufor, sizeof bufor)) > 0)
        wynik.append(bufor, static_cast<std::size_t>(n));
    close(potok[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return wynik;
}

}  // namespace

// The server is ours alone, on a socket in our folder.
std::string ekran_tmux::tmux(std::vector<std::string> argumenty)
{
    // These options belong to tmux itself and must come before the command name; /dev/null as the
    // configuration keeps the user's own settings out.
    argumenty.insert(argumenty.begin(), {"-S", gniazdo_, "-f", "/dev/null"});
    return z_tmux(argumenty);
}

void pomin_bez_tmux()
{
    // Static, so tmux is asked for its version once per test process.
    static const std::string wersja = [] {
        std::string tekst = z_tmux({"-V"});
        return tekst.substr(0, tekst.find('\n'));
    }();
    if (wersja.empty())
        GTEST_SKIP() << "tmux is not installed: the screen tests need it";
    // "tmux 3.3a"; a build from its sources may name no number ("tmux master").
    int glowna = 0, poboczna = 0;
    // "tmux 3.3a" reads as 3 and 3, giving 303, and passes; "tmux 2.8" gives 208 and skips. A
    // version without two readable numbers is let through.
    const std::size_t cyfra = wersja.find_first_of("0123456789");
    if (cyfra != std::string::npos &&
        std::sscanf(wersja.c_str() + cyfra, "%d.%d", &glowna, &poboczna) == 2 &&
        glowna * 100 + poboczna < 209)
        GTEST_SKIP() << "the screen tests need tmux 2.9 or later to resize a window, not "
                     << wersja;
}

// Without -l, tmux would take a text such as "Enter" for the name of a key and press it.
void ekran_tmux::pisz(const std::string& tekst) { tmux({"send-keys", "-t", "t", "-l", tekst}); }

void ekran_tmux::klawisze(const std::vector<std::string>& nazwy)
{
    std::vector<std::string> argumenty = {"send-keys", "-t", "t"};
    argumenty.insert(argumenty.end(), nazwy.begin(), nazwy.end());
    tmux(argumenty);
}

void ekran_tmux::zmien_szerokosc(int szerokosc)
{
    tmux({"resize-window", "-t", "t", "-x", std::to_string(szerokosc)});
}

std::string ekran_tmux::ekran()
{
    std::string tekst = tmux({"capture-pane", "-p", "-t", "t", "-S", "-"});
    while (!tekst.empty() && tekst.back() == '\n')
        tekst.pop_back();
    return tekst;
}

std::pair<int, int> ekran_tmux::kursor()
{
    // cursor_y counts from the top of the visible screen, so the history is added: 10 rows of
    // history and cursor_y 3 give row 13, which matches the rows of ekran().
    std::istringstream s(tmux({"display", "-p", "-t", "t", "#{history_size} #{cursor_y} #{cursor_x}"}));
    int historia = 0, wiersz = 0, kolumna = 0;
    s >> historia >> wiersz >> kolumna;
    return {historia + wiersz, kolumna};
}

pid_t ekran_tmux::pid()
{
    const std::string tekst = tmux({"display", "-p", "-t", "t", "#{pane_pid}"});
    if (tekst.empty())
        return -1;
    const pid_t okno = std::stoi(tekst);
    const pid_t program = potomek(okno);
    return program > 0 ? program : okno;
}

bool ekran_tmux::po_akcji(const std::function<void()>& akcja, int ms)
{
    const pid_t program = pid();
    long przed = -1;
    // przed keeps the reading from the poll that succeeded, taken before the action. Only a
    // greater one afterwards counts, so the wait the program was already in is not mistaken for a
    // new one.
    if (czekaj_az([&] { return (przed = czeka_na_wejscie(program)) >= 0; }, ms)) {
        akcja();
        if (czekaj_az([&] { return czeka_na_wejscie(program) > przed; }, ms))
            return true;
    }
    ADD_FAILURE() << "waited in vain for the program to read again, with the screen:\n"
                  << ekran();
    return false;
}

bool ekran_tmux::czekaj_na_ekran(const std::string& oczekiwany, int ms)
{
    std::string teraz;
    if (czekaj_az([&] { return (teraz = ekran()) == oczekiwany; }, ms))
        return true;
    ADD_FAILURE() << "the screen:\n" << teraz << "\nnot:\n" << oczekiwany;
    return false;
}

std::string zawiniete(const std::string& tekst, int szerokosc)
{
    std::vector<std::string> wiersze(1);
    int kolumna = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        const unsigned char b = static_cast<unsigned char>(tekst[i]);
        // The lead byte tells the length of the character: 0xC5 starts two bytes, 0xE4 three, 0xF0
        // four.
        const std::size_t bajty = b < 0xc0 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        // The CJK ideographs (U+4E00 to U+9FFF, led by E4 to E9) take two
        // cells; one that does not fit in the row's rest goes to the next.
        const int komorki = b >= 0xe4 && b <= 0xe9 ? 2 : 1;
        // With a width of 3, "a" and one ideograph fill the row; a second ideograph would need
        // cells 4 and 5, so it opens a new row.
        if (kolumna + komorki > szerokosc) {
            wiersze.emplace_back();
            kolumna = 0;
        }
        wiersze.back() += tekst.substr(i, bajty);
        kolumna += komorki;
        i += bajty;
    }
    std::string wynik;
    for (std::size_t w = 0; w < wiersze.size(); ++w) {
        // For a row of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole row is erased.
        wiersze[w].erase(wiersze[w].find_last_not_of(' ') + 1);
        wynik += (w > 0 ? "\n" : "") + wiersze[w];
    }
    return wynik;
}
