// Windows paths past MAX_PATH. Only string work, so it builds and is tested anywhere.
#pragma once

#include <cstddef>
#include <string>

// The longest path Windows takes as it is, its terminating NUL included.
inline constexpr std::size_t max_path = 260;

// `sciezka`, full and normalised as GetFullPathNameW gives it, in a form that
// opens at any length: as it is when it fits, else with the \\?\ prefix
// (\\?\C:\..., and \\?\UNC\server\share\... for a network path).
std::wstring dluga_sciezka(const std::wstring& sciezka);
