#!/usr/bin/env bash
# Wall time of many reports through the command line: 10000 random numbers
# (fixed seed) given to the program a thousand at a time by xargs. The best
# of five runs, so a busy moment of the machine counts less.
# Usage: bench/czas_xargs.sh [BUILD_DIR]   (default: build; a Release build)
set -euo pipefail
build=${1:-build}
program=$(cd "$build" && pwd)/dzielniki
ile=10000
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

RANDOM=2026
for ((i = 0; i < ile; i++)); do
  echo $(( ((RANDOM << 17) | (RANDOM << 2) | (RANDOM & 3)) - 2147483648 ))
done > "$tmp/liczby"

najlepszy=
for proba in 1 2 3 4 5; do
  poczatek=$(date +%s%N)
  (cd "$build" && xargs -n 1000 "$program" -- < "$tmp/liczby" > /dev/null)
  ms=$(( ($(date +%s%N) - poczatek) / 1000000 ))
  [ -z "$najlepszy" ] || [ "$ms" -lt "$najlepszy" ] && najlepszy=$ms
done
echo "$ile numbers through xargs -n 1000: $najlepszy ms (best of 5)"
