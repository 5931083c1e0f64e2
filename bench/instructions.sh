#!/usr/bin/env bash
# Prints the program's cost in instructions (callgrind counts them the same on
# a loaded or an idle machine) and its peak memory.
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

start=$(instrukcje "$tmp/start")
sesja=$(instrukcje "$tmp/losowe")
pamiec=$(cd "$build" && /usr/bin/time -f %M "$program" < "$tmp/losowe" 2>&1 >/dev/null | tail -n 1)

echo "start-up and end (1, k):        $start instructions"
echo "each further number ($ile random): $(( (sesja - start) / ile )) instructions"
echo "peak memory ($ile numbers):       $pamiec KiB"
