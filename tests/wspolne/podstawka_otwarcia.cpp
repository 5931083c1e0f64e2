// Preloaded into the program by a test: each time the program opens its
// table with open(), the line "[tablica]" goes to its standard error. A
// table opened some other way shows no line, so the test fails rather than
// miss a second read.
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool tablica(const char* sciezka)
{
    const char nazwa[] = "liczby_pierwsze.txt";
    const std::size_t n = std::strlen(sciezka), m = sizeof nazwa - 1;
    return n >= m && std::strcmp(sciezka + n - m, nazwa) == 0 &&
           (n == m || sciezka[n - m - 1] == '/');
}

// The mode comes only where a file may be made.
mode_t tryb(int flagi, va_list argumenty)
{
    return (flagi & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(argumenty, mode_t) : 0;
}

}  // namespace

extern "C" int open(const char* sciezka, int flagi, ...)
{
    va_list argumenty;
    va_start(argumenty, flagi);
    const mode_t t = tryb(flagi, argumenty);
    va_end(argumenty);
    using otwieranie = int (*)(const char*, int, ...);
    static const auto prawdziwa = reinterpret_cast<otwieranie>(dlsym(RTLD_NEXT, "open"));
    const int fd = prawdziwa(sciezka, flagi, t);
    if (fd >= 0 && tablica(sciezka)) {
        const char znacznik[] = "[tablica]\n";
        (void)!write(STDERR_FILENO, znacznik, sizeof znacznik - 1);
    }
    return fd;
}
