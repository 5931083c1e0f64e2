// Standard input with one buffer for the stream's lines and the keys read
// one by one, so that bytes one reader read ahead are the other's too.
#pragma once

#include <cstddef>

// Reads at most `n` bytes of standard input, as read(2) does: how many, 0 at
// its end, or -1 with errno set. One for each system.
long wejscie_czytaj(char* bufor, std::size_t n);

// The next byte that the stream holds already, or -1 when it holds none.
int wejscie_z_bufora();

// Puts `bajt`, the last byte read (from the stream or past it), back in front
// of what the stream holds, for whoever reads next.
void wejscie_oddaj(int bajt);

// A read of standard input failed with `przyczyna` (errno); the first
// reason is the one kept.
void wejscie_blad(int przyczyna);
