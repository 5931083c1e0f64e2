#!/usr/bin/env bash
# Prints the program's cost in instructions (callgrind counts them the same on
# a loaded or an idle machine), piped and on a terminal, and its peak memory.
# Usage: bench/instructions.sh [BUILD_DIR]   (default: build; a Release build)
set -euo pipefail
build=${1:-build}
program=$(cd "$build" && pwd)/dzielniki
ile=500
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Random 32-bit numbers from a fixed seed, each answered with n.
RANDOM=2026
for ((i = 0; i < ile; i++)); do
  echo $(( ((RANDOM << 17) | (RANDOM << 2) | (RANDOM & 3)) - 2147483648 ))
  echo n
done > "$tmp/losowe"
printf '1\nk\n' >> "$tmp/losowe"
printf '1\nk\n' > "$tmp/start"

instrukcje() {
  (cd "$build" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" < "$1" 2>&1 >/dev/null) |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# The same start-up in a pseudo-terminal (script), where the line editor starts
# too; the keys typed ahead wait in the terminal until they are read.
instrukcje_terminal() {
  printf '1\rkx' | (cd "$build" && TERM=xterm EDITRC=/dev/null script -qec \
    "valgrind --tool=callgrind --callgrind-out-file=/dev/null '$program'" /dev/null) |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

start=$(instrukcje "$tmp/start")
terminal=$(instrukcje_terminal)
sesja=$(instrukcje "$tmp/losowe")
pamiec=$(cd "$build" && /usr/bin/time -f %M "$program" < "$tmp/losowe" 2>&1 >/dev/null | tail -n 1)

echo "start-up and end (1, k):        $start instructions"
echo "the same on a terminal:          $terminal instructions"
echo "each further number ($ile random): $(( (sesja - start) / ile )) instructions"
echo "peak memory ($ile numbers):       $pamiec KiB"
