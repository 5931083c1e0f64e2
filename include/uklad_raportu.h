// The report's layout in one place: the rows of its two lists and the indent.
// The texts and the line ends between the sections stay with the code that
// prints them (CONTRIBUTING.md maps them).
#pragma once

// Starts every continuation row; as long as "Dzielniki: ", so rows line up.
inline constexpr const char* wciecie = "           ";

// The divisors: 8 to a row, the next row on the next line.
inline constexpr int dzielniki_w_wierszu = 8;
inline constexpr int konce_linii_dzielnikow = 1;

// The prime factors: 10 to a row, with an empty line between rows.
inline constexpr int czynniki_w_wierszu = 10;
inline constexpr int konce_linii_czynnikow = 2;
