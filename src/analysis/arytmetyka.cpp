#include "arytmetyka.h"

#include "montgomery.h"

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

namespace {

std::uint64_t potega(const montgomery& m, std::uint64_t podstawa, std::uint64_t wykladnik)
{
    std::uint64_t wynik = m.jeden;
    for (; wykladnik != 0; wykladnik >>= 1) {
        if ((wykladnik & 1) != 0)
            wynik = m.mnoz(wynik, podstawa);
        podstawa = m.mnoz(podstawa, podstawa);
    }
    return wynik;
}

// One round of Miller-Rabin for n - 1 = d * 2^s, d odd, and the base a < n, a != 0.
bool silna_proba(const montgomery& m, std::uint64_t d, int s, std::uint64_t a)
{
    const std::uint64_t minus_jeden = m.n - m.jeden;
    std::uint64_t x = potega(m, m.do_postaci(a), d);
    if (x == m.jeden || x == minus_jeden)
        return true;
    for (int i = 1; i < s; ++i) {
        x = m.mnoz(x, x);
        if (x == minus_jeden)
            return true;
    }
    return false;
}

// No composite below 4759123141 passes all three (Jaeschke, 1993); that one
// is 48781 * 97561.
constexpr std::uint64_t granica_malych_baz = 4759123141u;
constexpr std::uint64_t male_bazy[] = {2, 7, 61};
// No composite below 2^64 passes all seven (Sinclair, 2011).
constexpr std::uint64_t duze_bazy[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};

template <std::size_t N>
bool proby(std::uint64_t n, const std::uint64_t (&bazy)[N])
{
    const montgomery m(n);
    std::uint64_t d = n - 1;
    int s = 0;
    for (; (d & 1) == 0; d >>= 1)
        ++s;
    for (std::uint64_t a : bazy) {
        // A base that n divides says nothing; only the primes 7 and 61 meet one.
        a %= n;
        if (a != 0 && !silna_proba(m, d, s, a))
            return false;
    }
    return true;
}

}  // namespace

bool pierwsza(std::uint64_t n)
{
    if (n < 2)
        return false;
    if ((n & 1) == 0)
        return n == 2;
    if (n < 9)
        return true;
    return n < granica_malych_baz ? proby(n, male_bazy) : proby(n, duze_bazy);
}
