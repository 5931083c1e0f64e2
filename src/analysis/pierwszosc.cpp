#include "arytmetyka.h"

#include "montgomery.h"

#include <cstdint>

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

// One round of Miller-Rabin with the base a, 0 < a < n.
bool silna_proba(const montgomery& m, std::uint64_t a)
{
    std::uint64_t d = m.n - 1;
    int s = 0;
    for (; (d & 1) == 0; d >>= 1)
        ++s;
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

// The Jacobi symbol (a / n) for odd n > 0.
int jacobi(std::uint64_t a, std::uint64_t n)
{
    a %= n;
    int wynik = 1;
    while (a != 0) {
        for (; (a & 1) == 0; a >>= 1)
            if ((n & 7) == 3 || (n & 7) == 5)
                wynik = -wynik;
        const std::uint64_t t = a;
        a = n;
        n = t;
        if ((a & 3) == 3 && (n & 3) == 3)
            wynik = -wynik;
        a %= n;
    }
    return n == 1 ? wynik : 0;
}

// The extra strong Lucas test with Baillie's parameters: Q = 1 and P the
// first of 3, 4, 5 ... with ((P^2 - 4) / n) = -1; for odd n > 13. Only the
// sequence V is needed: V(2k) = V(k)^2 - 2, V(2k+1) = V(k) V(k+1) - P, and
// U(k) is 0 exactly when 2 V(k+1) = P V(k), as D = P^2 - 4 is prime to n.
bool silna_proba_lucasa(const montgomery& m)
{
    const std::uint64_t n = m.n;
    std::uint64_t p = 3;
    for (int j; (j = jacobi(p * p - 4, n)) != -1; ++p) {
        if (j == 0)
            return false;  // P^2 - 4 < n shares a factor with n
        // A square has no such P; any other number has one soon.
        if (p == 20) {
            const std::uint64_t s = pierwiastek_calkowity(n);
            if (s * s == n)
                return false;
        }
    }
    const std::uint64_t pm = m.do_postaci(p), dwa = m.dodaj(m.jeden, m.jeden);
    std::uint64_t d = n + 1;
    int s = 0;
    for (; (d & 1) == 0; d >>= 1)
        ++s;
    int bit = 63;
    while ((d >> bit) == 0)
        --bit;
    // From (V(0), V(1)) along the bits of d to (V(d), V(d + 1)).
    std::uint64_t v = dwa, v1 = pm;
    for (; bit >= 0; --bit) {
        const std::uint64_t srodek = m.odejmij(m.mnoz(v, v1), pm);
        if (((d >> bit) & 1) != 0) {
            v = srodek;
            v1 = m.odejmij(m.mnoz(v1, v1), dwa);
        } else {
            v = m.odejmij(m.mnoz(v, v), dwa);
            v1 = srodek;
        }
    }
    const bool u_zero = m.dodaj(v1, v1) == m.mnoz(pm, v);
    if (u_zero && (v == dwa || v == m.n - dwa))
        return true;
    for (int r = 0; r < s - 1; ++r) {
        if (v == 0)
            return true;
        v = m.odejmij(m.mnoz(v, v), dwa);
    }
    return false;
}

// No composite below 4759123141 passes all three (Jaeschke, 1993); that one
// is 48781 * 97561.
constexpr std::uint64_t granica_malych_baz = 4759123141u;
constexpr std::uint64_t male_bazy[] = {2, 7, 61};

}  // namespace

bool pierwsza(std::uint64_t n)
{
    if (n < 2)
        return false;
    if ((n & 1) == 0)
        return n == 2;
    if (n < 9)
        return true;
    const montgomery m(n);
    if (n < granica_malych_baz) {
        // A base that n divides says nothing; only the primes 7 and 61 meet one.
        for (std::uint64_t a : male_bazy)
            if (a % n != 0 && !silna_proba(m, a % n))
                return false;
        return true;
    }
    // Baillie-PSW: every base-2 strong pseudoprime below 2^64 is known
    // (Feitsma and Galway), and none of them passes the Lucas test.
    return silna_proba(m, 2) && silna_proba_lucasa(m);
}
