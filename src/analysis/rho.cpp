#include "arytmetyka.h"

#include "montgomery.h"

#include <algorithm>

namespace {

// Steps whose differences are multiplied together and share one gcd.
constexpr std::uint64_t paczka = 128;

std::uint64_t roznica(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

}  // namespace

// Brent's cycle search on x -> x^2 + c, in Montgomery form: the form is a
// fixed multiple of the value, so it changes no gcd with n.
std::uint64_t dzielnik_rho(std::uint64_t n)
{
    const montgomery m(n);
    for (std::uint64_t c = 1;; ++c) {
        const auto f = [&m, c](std::uint64_t x) { return m.dodaj(m.mnoz(x, x), c); };
        std::uint64_t x = 2, y = 2, ys = 2, q = m.jeden, g = 1;
        for (std::uint64_t r = 1; g == 1; r *= 2) {
            x = y;
            for (std::uint64_t i = 0; i < r; ++i)
                y = f(y);
            for (std::uint64_t k = 0; k < r && g == 1; k += paczka) {
                ys = y;
                const std::uint64_t ile = std::min(paczka, r - k);
                for (std::uint64_t i = 0; i < ile; ++i) {
                    y = f(y);
                    q = m.mnoz(q, roznica(x, y));
                }
                g = nwd(q, n);
            }
        }
        // The batch took in every factor at once: go over it a step at a time.
        if (g == n) {
            do {
                ys = f(ys);
                g = nwd(roznica(x, ys), n);
            } while (g == 1);
        }
        if (g != n)
            return g;
    }
}
