#!/usr/bin/env bash
# Wall time of many reports through the command line: 10000 random numbers
# (fixed seed) given to the program a thousand at a time by xargs. The best
# of five runs, so a busy moment of the machine counts less.
# Usage: bench/czas_xargs.sh [BUILD_DIR]   (default: build; a Release build)
. "$(dirname "$0")/wspolne.sh"
ile=10000
losowe "$ile" > "$tmp/liczby"

najlepszy=
for _ in 1 2 3 4 5; do
  poczatek=$(date +%s%N)
  (cd "$build" && xargs -n 1000 "$program" -- < "$tmp/liczby" > /dev/null)
  ms=$(( ($(date +%s%N) - poczatek) / 1000000 ))
  [ -z "$najlepszy" ] || [ "$ms" -lt "$najlepszy" ] && najlepszy=$ms
done
echo "$ile numbers through xargs -n 1000: $najlepszy ms (best of 5)"
