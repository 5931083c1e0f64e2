// Writes the prime table the program reads: the first 200000 primes, each
// followed by a comma, ten to a line.
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    constexpr int ile = 200000;
    constexpr int granica = 2750159;  // the 200000th prime
    std::vector<bool> zlozona(granica + 1, false);
    std::FILE* wy = std::fopen(argv[1], "wb");
    if (wy == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    int zapisane = 0;
    for (long long p = 2; p <= granica && zapisane < ile; ++p) {
        if (zlozona[p])
            continue;
        for (long long k = p * p; k <= granica; k += p)
            zlozona[k] = true;
        ++zapisane;
        std::fprintf(wy, "%lld,%s", p, zapisane % 10 == 0 ? "\n" : " ");
    }
    if (std::fclose(wy) != 0 || zapisane != ile) {
        std::fprintf(stderr, "%s: could not write %d primes\n", argv[1], ile);
        return 1;
    }
    return 0;
}
