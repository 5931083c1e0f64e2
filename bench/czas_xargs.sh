#!/usr/bin/env bash
# Wall time of many reports through the command line: 10000 random numbers
# (fixed seed) given to the program a thousand at a time by xargs; the best
# of five runs.
# Usage: bench/czas_xargs.sh [BUILD_DIR]   (default: build; a Release build)
. "$(dirname "$0")/wspolne.sh"
ile=10000
losowe "$ile" > "$tmp/liczby"

najlepszy=
for _ in 1 2 3 4 5; do
  najlepszy=$(mniejsza "$najlepszy" "$(czas_ms 'xargs -n 1000 "$program" -- < "$tmp/liczby"')")
done
echo "$ile numbers through xargs -n 1000: $najlepszy ms (best of 5)"
