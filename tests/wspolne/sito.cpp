/*
 * Gives the tests primes, factorisations and a primality test to compare results with. One sieve
 * fills two tables, the long list of primes and the trial divisors, each built on first use and
 * kept for later calls. The primality test rests on a modular power, and that on a product made of
 * doublings.
 */
#include "sito.h"

std::vector<std::int32_t> pierwsze_do(std::int32_t granica)
{
    std::vector<char> sito(static_cast<std::size_t>(granica) + 1, 1);
    std::vector<std::int32_t> wynik;
    for (std::int64_t i = 2; i <= granica; ++i) {
        if (!sito[i])
            continue;
        wynik.push_back(static_cast<std::int32_t>(i));
        // Smaller multiples of i have a smaller prime factor and are already crossed out. The
        // 64-bit counter matters, as i * i passes 2^31 from i = 46341 on.
        for (std::int64_t k = i * i; k <= granica; k += i)
            sito[k] = 0;
    }
    return wynik;
}

const std::vector<std::int32_t>& pierwsze_200000()
{
    static const std::vector<std::int32_t> wynik = [] {
        std::vector<std::int32_t> p = pierwsze_do(2750159);  // the 200000th prime
        p.resize(200000);
        return p;
    }();
    return wynik;
}

std::vector<std::int64_t> czynniki_pierwsze(std::int64_t n)
{
    static const std::vector<std::int32_t> male = pierwsze_do(46341);  // past sqrt(2^31)
    std::vector<std::int64_t> wynik;
    if (n < 0)
        n = -n;
    if (n == 0)
        return wynik;  // every prime divides 0
    for (std::int64_t p : male) {
        // What is left of n has no factor below p, so once p * p exceeds it, it is 1 or a prime.
        // For 84: 2, 2 and 3 leave 7, and 5 * 5 > 7 stops the loop.
        if (p * p > n)
            break;
        for (; n % p == 0; n /= p)
            wynik.push_back(p);
    }
    if (n > 1)
        wynik.push_back(n);
    return wynik;
}

// Nothing exceeds 2^64: both sums stay below 2n.
std::uint64_t iloczyn_mod_testowy(std::uint64_t a, std::uint64_t b, std::uint64_t n)
{
    std::uint64_t wynik = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            wynik = (wynik + a) % n;
        a = (a + a) % n;
    }
    return wynik;
}

namespace {

std::uint64_t potega_mod(std::uint64_t a, std::uint64_t k, std::uint64_t n)
{
    std::uint64_t wynik = 1 % n;
    for (; k != 0; k >>= 1) {
        if (k & 1)
            wynik = iloczyn_mod_testowy(wynik, a, n);
        a = iloczyn_mod_testowy(a, a, n);
    }
    return wynik;
}

}  // namespace

bool silna_proba_testowa(std::uint64_t n, std::uint64_t a)
{
    // Splits n - 1 into d * 2^s with d odd. For n = 13 and a = 2, d = 3 and s = 2; 2^3 = 8 is
    // neither 1 nor 12, but 8 * 8 mod 13 = 12 passes.
    std::uint64_t d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2)
        ++s;
    std::uint64_t x = potega_mod(a, d, n);
    if (x == 1 || x == n - 1)
        return true;
    for (int i = 1; i < s; ++i) {
        x = iloczyn_mod_testowy(x, x, n);
        if (x == n - 1)
            return true;
    }
    return false;
}

bool pierwsza_testowa(std::uint64_t n)
{
    static const std::uint64_t bazy[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    // Settles 0, even numbers and the bases themselves, so each base below is nonzero mod n.
    for (std::uint64_t p : bazy)
        if (n % p == 0)
            return n == p;
    if (n < 2)
        return false;
    for (std::uint64_t a : bazy)
        if (!silna_proba_testowa(n, a))
            return false;
    return true;
}
