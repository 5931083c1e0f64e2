// Reads the number typed at the prompt.
#pragma once

#include <cstdint>
#include <istream>

enum class odczyt { liczba, nie_liczba, poza_zakresem, koniec };

// Skips whitespace and reads a decimal integer with an optional sign, leaving
// whatever follows it in the stream. A token that is not a number, or is out
// of the 32-bit range, is reported and the rest of its line thrown away.
odczyt czytaj_liczbe(std::istream& we, std::int32_t& wynik);
