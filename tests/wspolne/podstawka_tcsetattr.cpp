// Preloaded into the program by a test: right after each switch of the
// terminal back to line mode, the process gets SIGCONT. That is the worst
// moment for the handler that re-applies key mode after a stop.
#include <csignal>
#include <dlfcn.h>
#include <termios.h>

extern "C" int tcsetattr(int fd, int kiedy, const termios* tryb)
{
    using funkcja = int (*)(int, int, const termios*);
    static const funkcja prawdziwa = reinterpret_cast<funkcja>(dlsym(RTLD_NEXT, "tcsetattr"));
    const int wynik = prawdziwa(fd, kiedy, tryb);
    if (tryb->c_lflag & ICANON)
        std::raise(SIGCONT);
    return wynik;
}
