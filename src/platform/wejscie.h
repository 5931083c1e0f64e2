// Standard input with one buffer for the stream's lines and the keys read
// one by one, so that bytes one reader read ahead are the other's too.
#pragma once

#include <cstddef>

// Reads at most `n` bytes of standard input, as read(2) does: how many, 0 at
// its end, or -1 with errno set. One for each system.
long wejscie_czytaj(char* bufor, std::size_t n);

// How many times the program has run on after a stop so far (0 where nothing
// stops it). One for each system.
long wejscie_wznowienia();

// The next byte that the stream holds already, or -1 when it holds none.
int wejscie_z_bufora();

// `bajt` is the stream's next byte, before those it holds.
void wejscie_oddaj(char bajt);

// A read of standard input failed with `przyczyna` (errno); the first
// reason is the one kept.
void wejscie_blad(int przyczyna);
