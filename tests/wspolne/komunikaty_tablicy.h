// The program's messages about its table, with the places they name built by
// the tests from the folders they made.
#pragma once

#include <string>
#include <vector>

// The folder `katalog` as the program names it: with no links, . or .. left
// (as the system gives the working folder), on drive Z: under wine; and the
// file `plik` in it, when given, which may be a link and stays as it is.
std::string w_komunikacie(const std::string& katalog, const std::string& plik = "");

// The folders that a copy of the program in `programu`, started in `roboczy`,
// searches for its table, as its message lists them: each once, and last
// where an installed copy keeps it (the Windows program has no such place).
std::vector<std::string> miejsca_tablicy(const std::string& roboczy, const std::string& programu);

// The message, line end included, when no table is found in `miejsca`.
std::string brak_tablicy(const std::vector<std::string>& miejsca);

// The message when the table `liczby_pierwsze.txt` in `katalog` cannot be opened or read.
std::string tablica_nieczytelna(const std::string& katalog);
