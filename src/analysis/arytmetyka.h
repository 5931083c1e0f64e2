// Number theory for the factor search: square roots, primality, splitting.
#pragma once

#include <cstdint>

// The largest s with s * s <= n, in integers only: a double rounds near 2^63.
std::uint64_t pierwiastek_calkowity(std::uint64_t n);

// Whether n is prime, for every n below 2^63: tests proven to make no mistake
// there (Miller-Rabin with three bases below 4759123141, Baillie-PSW above).
bool pierwsza(std::uint64_t n);

// A divisor d of n with 1 < d < n, for odd composite n below 2^63 (Pollard's
// rho in Brent's form).
std::uint64_t dzielnik_rho(std::uint64_t n);

// The greatest common divisor, gcd(0, n) = n.
std::uint64_t nwd(std::uint64_t a, std::uint64_t b);
