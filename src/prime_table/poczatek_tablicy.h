// The entries the factor search divides by, checked against a sieve.
#pragma once

#include <cstdint>

// The first entry of the loaded table, counted from 1, that is not the prime
// due at its place among those the factor search can reach; 0 when all are.
// A missing prime there would give wrong factors and a wrong divisor list.
// Only after a full load, whose entries rise.
std::int32_t zly_wpis_poczatku();
