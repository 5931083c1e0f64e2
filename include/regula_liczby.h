// What counts as a whole number, at the prompt and on the command line alike.
#pragma once

#include "cyfra.h"
#include "liczba.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ocena_liczby { liczba, nie_liczba, poza_zakresem };

// What starts a number where a menu key is awaited in a pipe or a paste: a
// digit or a sign. It is left for the prompt and stands for N.
inline bool zaczyna_liczbe(char c) { return cyfra(c) || c == '+' || c == '-'; }

// The blanks that separate numbers on a line: space, tab, CR, VT and FF.
bool bialy_znak(char c);

// The words of one line, split at blanks; none is empty.
std::vector<std::string_view> slowa(std::string_view linia);

// The first word of `linia` at or after `poz` (at most its size), with `poz`
// moved past it; an empty view when no word is left.
std::string_view nastepne_slowo(std::string_view linia, std::size_t& poz);

// One word: an optional + or -, then ASCII digits and nothing else, within
// the range of `calkowita`. `wynik` is written only for ocena_liczby::liczba.
ocena_liczby ocen_liczbe(std::string_view slowo, calkowita& wynik);

// "od <smallest> do <largest>": the range as the texts give it.
const std::string& opis_zakresu();

// The message for a word that is not a number ("" for a number), without a line end.
const char* opis_oceny(ocena_liczby ocena);
