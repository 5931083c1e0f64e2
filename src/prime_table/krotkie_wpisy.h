// The table's usual entries, read eight bytes at a time.
#pragma once

#include <cstdint>

// Takes the entries of the usual shape from `p` on, where a separator ended
// the entry before (or at the start): at most one whitespace, 1 to 7 digits,
// a separator that is not whitespace. Stores them in `liczby_p` from entry
// `ile` on, each above `poprzednia`, and moves both on; returns where it
// stopped: before anything else, a falling entry included, which the full
// parser then reads (and refuses), or at the end of the table.
const char* krotkie_wpisy(const char* p, const char* koniec, std::int32_t& ile,
                          std::uint64_t& poprzednia);
