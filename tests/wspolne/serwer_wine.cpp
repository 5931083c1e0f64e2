// Under wine, one wine server and its system processes for the whole run.
//
// The first Windows program of a wine server starts services.exe,
// winedevice.exe, explorer.exe and plugplay.exe, which inherit its standard
// streams. Started by a test's program, they hold that test's pipes open
// until the server ends with its last program, ~8 s later, and whatever they
// write lands on that test's standard error: a system process that faults
// while the server shuts down under the next test writes "Unhandled page
// fault ... starting debugger" there. So a program of our own, reading a
// pipe that only we write, keeps one server up for the whole run, and the
// system processes are started once, with their streams on /dev/null.
#include "proces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class serwer_wine : public testing::Environment {
public:
    void SetUp() override
    {
        if (wine() == nullptr)
            return;
        int potok[2];
        ASSERT_EQ(pipe(potok), 0);
        straznik_ = fork();
        ASSERT_GE(straznik_, 0);
        if (straznik_ == 0) {
            domyslne_sygnaly();
            const int nic = open("/dev/null", O_WRONLY);
            if (dup2(potok[0], 0) < 0 || dup2(nic, 1) < 0 || dup2(nic, 2) < 0)
                _exit(126);
            close(potok[1]);
            // cmd reads its standard input until its end.
            execl(wine(), wine(), "cmd.exe", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(potok[0]);
        wejscie_ = potok[1];
        fcntl(wejscie_, F_SETFD, FD_CLOEXEC);
        // Returns once the server and its system processes are up.
        const std::string rozruch = "'" + std::string(wine()) +
                                    "' cmd.exe /c exit < /dev/null > /dev/null 2>&1";
        ASSERT_EQ(std::system(rozruch.c_str()), 0);
    }

    void TearDown() override
    {
        if (straznik_ <= 0)
            return;
        zamknij_fd(wejscie_);
        const int status = czekaj_na_koniec(straznik_, 30000);
        zabij_jesli_trwa(straznik_, status);
    }

private:
    pid_t straznik_ = -1;
    int wejscie_ = -1;
};

// Registered before main runs, as GoogleTest allows for an environment.
testing::Environment* const srodowisko = testing::AddGlobalTestEnvironment(new serwer_wine);

}  // namespace
