#include "sondy.h"

#include "proces.h"

#include <chrono>
#include <fstream>
#include <sys/syscall.h>
#include <thread>

namespace {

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
