// The tests' own primes, by a sieve independent of the program, and the one
// factorisation the unit tests, the end-to-end tests and the fuzzers all check against.
#pragma once

#include <cstdint>
#include <vector>

// All primes up to `granica`.
std::vector<std::int32_t> pierwsze_do(std::int32_t granica);

// The first 200000 primes: what the table file must hold.
const std::vector<std::int32_t>& pierwsze_200000();

// The prime factors of |n|, ascending, by plain trial division; none for 0 and ±1.
// For |n| up to 2^31 only: its primes go just past the square root of that.
std::vector<std::int64_t> czynniki_pierwsze(std::int64_t n);

// a * b mod n for a, b < n < 2^63, by doubling and adding.
std::uint64_t iloczyn_mod_testowy(std::uint64_t a, std::uint64_t b, std::uint64_t n);

// Whether odd n > 2 passes the strong probable-prime test to the base a, 0 < a < n.
bool silna_proba_testowa(std::uint64_t n, std::uint64_t a);

// Whether n is prime, by the tests' own Miller-Rabin with the twelve primes
// up to 37 as bases: no composite below 3.3 * 10^24 passes them all (Sorenson
// and Webster, 2016). Its products are sums of doublings: no arithmetic in
// common with the program.
bool pierwsza_testowa(std::uint64_t n);
