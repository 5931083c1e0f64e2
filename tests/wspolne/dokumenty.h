// What the documents show of the program, read from the sources: the blocks
// they quote, and the sections of the man pages.
#pragma once

#include <string>

// The lines of `plik` (a path under the sources) after the line `znacznik`,
// up to a line "```" or a non-empty one that does not start with `wciecie`:
// without that indent and without empty lines at the end, each with its line end.
std::string blok_po(const std::string& plik, const std::string& znacznik,
                    const std::string& wciecie = "");

// The source lines of a man page's section, between its .SH line (the name
// quoted or not) and the next one, each with its line end.
std::string sekcja_man(const std::string& plik, const std::string& nazwa);
