// Turns the bytes a terminal sends for one key press into one key.
#pragma once

#include <functional>

// Returns the next byte (0-255); -1 at the end of input or on an error;
// -2 when `limit_ms` >= 0 and nothing arrived within that many milliseconds.
using zrodlo_bajtow = std::function<int(int limit_ms)>;

// How long the rest of a key's bytes may lag behind its first byte; a lone
// Esc is told from an escape sequence by this wait.
inline constexpr int limit_sekwencji_ms = 50;

// Reads one whole key: its code for a single ASCII byte, 0 for an escape
// sequence, a lone Esc or a non-ASCII character, -1 at the end of input.
int dekoduj_klawisz(const zrodlo_bajtow& nastepny);
