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
std::vector<std::int32_t> czynniki_pierwsze(std::int64_t n);
