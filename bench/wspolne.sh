# Sourced by the bench scripts: the program of a built tree (argument 1, by
# default build; a Release build), a temporary folder, and random numbers.
set -euo pipefail
build=${1:-build}
program=$(cd "$build" && pwd)/dzielniki
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# $1 random 32-bit numbers, one a line, always the same ones (seed 2026).
losowe() {
  RANDOM=2026
  for ((i = 0; i < $1; i++)); do
    echo $(( ((RANDOM << 17) | (RANDOM << 2) | (RANDOM & 3)) - 2147483648 ))
  done
}
