/*
 * Runs a program with its standard streams on pipes, either in one call that feeds all the input
 * and collects both outputs, or as a session that a test drives write by write. Both start the
 * child through the same fork helper and keep the parent's ends of the pipes. The one-shot run
 * serves its pipes from a single poll loop, so that neither side waits forever on a pipe the other
 * has stopped serving. In both, a status of -2 means the child has not been reaped, and such a
 * child is killed at the end.
 */
#include "potok.h"

#include "oczekiwane.h"
#include "proces.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Starts `program` in `katalog` with its standard input on `we` (our end
// written) and its output on `wy` (our end read); with `bl` given, its errors
// too, else they stay ours. -1 if no pipe can be made.
pid_t start_w_potokach(const std::string& program, const std::string& katalog,
                       const std::vector<std::string>& argumenty, int& we, int& wy, int* bl)
{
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
        // The copies on 0, 1 and 2 are enough. Had the child kept the write end of its own input
        // pipe, it would never see end of input. The pipe numbers must lie above 2, or this loop
        // would close a stream just set up.
        for (int fd : {p_we[0], p_we[1], p_wy[0], p_wy[1], p_bl[0], p_bl[1]})
            if (fd >= 0)
                close(fd);
        wykonaj(program, katalog, argumenty);
    }
    // While the parent held the write end of the output pipe, its reads would never reach end of
    // file.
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

}  // namespace

wynik_procesu uruchom(const std::string& program, const std::string& wejscie,
                      const std::string& katalog, const std::vector<std::string>& argumenty)
{
    int we = -1, wy = -1, bl = -1;
    const pid_t pid = start_w_potokach(program, katalog, argumenty, we, wy, &bl);
    if (pid < 0)
        return {};
    // A write larger than the room in the pipe then takes what fits and returns, and the loop goes
    // on reading the outputs.
    fcntl(we, F_SETFL, O_NONBLOCK);

    wynik_procesu wynik;
    std::size_t wyslane = 0;
    if (wejscie.empty())
        close(we);
    bool wy_otwarte = true, bl_otwarte = true, we_otwarte = !wejscie.empty();
    // This bounds the exchange only; the wait for the exit status below has its own 10 seconds.
    const auto koniec = zegar::now() + std::chrono::seconds(300);
    while ((wy_otwarte || bl_otwarte) && zegar::now() < koniec) {
        pollfd fds[3] = {{wy, POLLIN, 0}, {bl, POLLIN, 0}, {we, POLLOUT, 0}};
        // poll skips a negative descriptor and clears its revents, so a finished stream takes no
        // further part.
        if (!wy_otwarte)
            fds[0].fd = -1;
        if (!bl_otwarte)
            fds[1].fd = -1;
        if (!we_otwarte)
            fds[2].fd = -1;
        if (poll(fds, 3, 1000) < 0 && errno != EINTR)
            break;
        char bufor[65536];
        for (int i = 0; i < 2; ++i) {
            // A hangup with no data left still leads to a read, which returns 0 and marks the
            // stream as ended.
            if (!(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            const ssize_t n = read(fds[i].fd, bufor, sizeof bufor);
            if (n > 0)
                (i == 0 ? wynik.wyjscie : wynik.bledy).append(bufor, static_cast<std::size_t>(n));
            else
                (i == 0 ? wy_otwarte : bl_otwarte) = false;
        }
        // POLLERR means the reading end is gone; the write then fails and the input is given up.
        if (we_otwarte && (fds[2].revents & (POLLOUT | POLLERR))) {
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
    if (czytaj_az(wy_, odczytane_, [&] { return konczy_sie(odczytane_, znacznik); }, ms))
        return true;
    ADD_FAILURE() << "no \"" << znacznik << "\" after:\n" << odczytane_;
    return false;
}

void sesja_potoku::zamknij_wejscie() { zamknij_fd(we_); }

int sesja_potoku::czekaj_na_koniec(int ms)
{
    if (status_ == -2)
        status_ = koniec_czytajac(pid_, wy_, odczytane_, ms);
    return status_;
}
