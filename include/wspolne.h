// Values shared by the dialogue and both report sections.
#pragma once

#include "liczba.h"

#include <cstdint>
#include <ostream>

// The number entered in the current pass.
extern calkowita liczba;
// The divisor count, then (after the divisor section is printed) the factor count.
extern std::int32_t ilosc;

// Whether each line end flushes the stream; on by default, off when the output
// goes to a file or a pipe and nobody watches it line by line.
extern bool splukiwanie_linii;

// The program's line end: a newline, and a flush where someone is watching.
inline std::ostream& koniec_linii(std::ostream& wy)
{
    wy.put('\n');
    if (splukiwanie_linii)
        wy.flush();
    return wy;
}
