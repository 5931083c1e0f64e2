// The tests' own primes, by a sieve independent of the program: for the unit
// and end-to-end tests and the fuzzers alike.
#pragma once

#include <cstdint>
#include <vector>

// All primes up to `granica`.
std::vector<std::int32_t> pierwsze_do(std::int32_t granica);

// The first 200000 primes: what the table file must hold.
const std::vector<std::int32_t>& pierwsze_200000();
