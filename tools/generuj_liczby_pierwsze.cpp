// Writes the prime table the program reads: the first `zakres` primes, each
// followed by a comma, ten to a line.
#include "tablica.h"

#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT\n";
        return 2;
    }
    constexpr int ile = zakres;
    constexpr int granica = 2750159;  // the 200000th prime
    static_assert(ile == 200000, "granica is the last prime of a table of 200000");
    std::vector<bool> zlozona(granica + 1, false);
    // Binary: the same bytes, LF line ends, on every system.
    std::ofstream wy(argv[1], std::ios::binary);
    int zapisane = 0;
    for (long long p = 2; p <= granica && zapisane < ile; ++p) {
        if (zlozona[p])
            continue;
        for (long long k = p * p; k <= granica; k += p)
            zlozona[k] = true;
        ++zapisane;
        wy << p << ',' << (zapisane % 10 == 0 ? '\n' : ' ');
    }
    wy.close();
    if (!wy || zapisane != ile) {
        std::cerr << argv[1] << ": could not write " << ile << " primes\n";
        return 1;
    }
    return 0;
}
