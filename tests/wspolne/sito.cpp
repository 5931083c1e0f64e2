#include "sito.h"

std::vector<std::int32_t> pierwsze_do(std::int32_t granica)
{
    std::vector<char> sito(static_cast<std::size_t>(granica) + 1, 1);
    std::vector<std::int32_t> wynik;
    for (std::int64_t i = 2; i <= granica; ++i) {
        if (!sito[i])
            continue;
        wynik.push_back(static_cast<std::int32_t>(i));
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

std::vector<std::int32_t> czynniki_pierwsze(std::int64_t n)
{
    static const std::vector<std::int32_t> male = pierwsze_do(46341);  // past sqrt(2^31)
    std::vector<std::int32_t> wynik;
    if (n < 0)
        n = -n;
    if (n == 0)
        return wynik;  // every prime divides 0
    for (std::int64_t p : male) {
        if (p * p > n)
            break;
        for (; n % p == 0; n /= p)
            wynik.push_back(static_cast<std::int32_t>(p));
    }
    if (n > 1)
        wynik.push_back(static_cast<std::int32_t>(n));
    return wynik;
}
