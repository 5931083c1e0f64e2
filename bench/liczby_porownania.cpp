// Makes the lists of numbers that bench/porownanie_gp.sh reads, one a line:
//   liczby_porownania polpierwsze ILE ZIARNO   products of two primes, each
//       drawn uniformly from the primes in [2^30, 2^31) (std::mt19937_64)
//   liczby_porownania najwieksze_pierwsze ILE  the largest primes below 2^63,
//       from the largest down
// Its own primality test (Miller-Rabin on the first twelve primes as bases,
// exact below 3.18 * 10^23), in plain C++: the lists must not come from the
// program they measure.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace {

using u64 = std::uint64_t;

// a * b mod n for n below 2^63, by doubling: no sum passes 2^64.
u64 razy_mod(u64 a, u64 b, u64 n)
{
    u64 wynik = 0;
    for (a %= n; b > 0; b >>= 1) {
        if (b & 1)
            wynik = (wynik + a) % n;
        a = (a + a) % n;
    }
    return wynik;
}

u64 potega_mod(u64 a, u64 w, u64 n)
{
    u64 wynik = 1 % n;
    for (a %= n; w > 0; w >>= 1) {
        if (w & 1)
            wynik = razy_mod(wynik, a, n);
        a = razy_mod(a, a, n);
    }
    return wynik;
}

bool pierwsza(u64 n)
{
    const u64 podstawy[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (u64 p : podstawy) {
        if (n % p == 0)
            return n == p;
    }
    if (n < 2)
        return false;
    u64 d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2)
        ++s;
    for (u64 a : podstawy) {
        u64 x = potega_mod(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        int i = 1;
        for (; i < s && x != n - 1; ++i)
            x = razy_mod(x, x, n);
        if (x != n - 1)
            return false;
    }
    return true;
}

void polpierwsze(long ile, u64 ziarno)
{
    std::mt19937_64 los(ziarno);
    const auto pierwsza_31 = [&los] {
        for (;;) {
            const u64 x = (u64{1} << 30) + (los() >> 34);
            if (pierwsza(x))
                return x;
        }
    };
    for (long i = 0; i < ile; ++i) {
        const u64 p = pierwsza_31();
        std::cout << p * pierwsza_31() << '\n';
    }
}

void najwieksze_pierwsze(long ile)
{
    for (u64 n = (u64{1} << 63) - 1; ile > 0; n -= 2) {
        if (pierwsza(n)) {
            std::cout << n << '\n';
            --ile;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string co = argc > 1 ? argv[1] : "";
    if (co == "polpierwsze" && argc == 4)
        polpierwsze(std::atol(argv[2]), std::strtoull(argv[3], nullptr, 10));
    else if (co == "najwieksze_pierwsze" && argc == 3)
        najwieksze_pierwsze(std::atol(argv[2]));
    else {
        std::cerr << "uzycie: liczby_porownania polpierwsze ILE ZIARNO\n"
                     "        liczby_porownania najwieksze_pierwsze ILE\n";
        return 2;
    }
    return 0;
}
