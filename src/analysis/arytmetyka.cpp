#include "arytmetyka.h"

std::uint64_t pierwiastek_calkowity(std::uint64_t n)
{
    if (n < 2)
        return n;
    int bity = 0;
    for (std::uint64_t m = n; m != 0; m >>= 1)
        ++bity;
    // Newton's step from anywhere above the root falls to its floor and then
    // stops falling. 2^ceil(bity / 2) is above it.
    std::uint64_t x = std::uint64_t{1} << ((bity + 1) / 2);
    for (;;) {
        const std::uint64_t y = (x + n / x) / 2;
        if (y >= x)
            return x;
        x = y;
    }
}

std::uint64_t nwd(std::uint64_t a, std::uint64_t b)
{
    while (b != 0) {
        const std::uint64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

