// Preloaded into the program by a test: as the terminal leaves key mode for
// line mode (a change made while other signals wait), the program meets the
// fault that BLAD_W_TCSETATTR names: segv (a read of memory it may not
// read), bus (a read past the end of a mapped file) or abort. Only once: the
// handler's own change goes through.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

namespace {

void blad(const char* rodzaj)
{
    const long strona = sysconf(_SC_PAGESIZE);
    if (std::strcmp(rodzaj, "abort") == 0)
        std::abort();
    if (std::strcmp(rodzaj, "segv") == 0) {
        void* p = mmap(nullptr, static_cast<size_t>(strona), PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        (void)*static_cast<volatile char*>(p);
    }
    if (std::strcmp(rodzaj, "bus") == 0) {
        std::FILE* plik = std::tmpfile();
        const int fd = fileno(plik);
        if (ftruncate(fd, strona) != 0)
            return;
        void* p = mmap(nullptr, static_cast<size_t>(strona), PROT_READ, MAP_SHARED, fd, 0);
        if (ftruncate(fd, 0) != 0)
            return;
        (void)*static_cast<volatile char*>(p);
    }
}

}  // namespace

extern "C" int tcsetattr(int fd, int kiedy, const termios* tryb)
{
    using funkcja = int (*)(int, int, const termios*);
    static const funkcja prawdziwa = reinterpret_cast<funkcja>(dlsym(RTLD_NEXT, "tcsetattr"));
    static bool byl = false;
    termios teraz{};
    const char* rodzaj = std::getenv("BLAD_W_TCSETATTR");
    if (!byl && rodzaj != nullptr && (tryb->c_lflag & ICANON) != 0 && tcgetattr(fd, &teraz) == 0 &&
        (teraz.c_lflag & (ICANON | ECHO | IEXTEN)) == IEXTEN) {
        byl = true;
        blad(rodzaj);
    }
    return prawdziwa(fd, kiedy, tryb);
}
