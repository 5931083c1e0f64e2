# Sourced by the bench scripts: the program of a built tree (argument 1, by
# default build; a Release build), a temporary folder, random numbers, and
# the two measures: instructions and wall time.
set -euo pipefail
build=${1:-build}
program=$(cd "$build" && pwd)/dzielniki
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# $1 random 32-bit numbers, one a line, always the same ones (seed 2026); with
# $2 = dodatnie the same draws folded into 2..2147483647.
losowe() {
  RANDOM=2026
  local x
  for ((i = 0; i < $1; i++)); do
    x=$(( ((RANDOM << 17) | (RANDOM << 2) | (RANDOM & 3)) - 2147483648 ))
    [ "${2:-}" = dodatnie ] && x=$(( (x + 2147483648) % 2147483646 + 2 ))
    echo "$x"
  done
}

# $1 random numbers uniform in 2..9223372036854775807, one a line, always the
# same ones (seed 2026): 63 bits from five draws, a draw below 2 drawn again.
losowe_63() {
  RANDOM=2026
  local x i=0
  while [ "$i" -lt "$1" ]; do
    x=$(( (RANDOM << 48) | (RANDOM << 33) | (RANDOM << 18) | (RANDOM << 3) | (RANDOM & 7) ))
    if [ "$x" -ge 2 ]; then
      echo "$x"
      i=$((i + 1))
    fi
  done
}

# Instructions of one run of the command "$@" in the build folder, with
# standard input from $wejscie (callgrind counts them the same on a loaded or
# an idle machine).
instrukcje_polecenia() {
  (cd "$build" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
     < "$wejscie" 2>&1 >/dev/null) |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# Wall time in milliseconds of one run of the shell command $1 in the build
# folder, its output thrown away.
czas_ms() {
  local poczatek
  poczatek=$(date +%s%N)
  (cd "$build" && eval "$1") > /dev/null
  echo $(( ($(date +%s%N) - poczatek) / 1000000 ))
}

# The smaller of $1 (empty for none yet) and $2: the best of several runs, so
# a busy moment of the machine counts less.
mniejsza() { if [ -n "$1" ] && [ "$1" -le "$2" ]; then echo "$1"; else echo "$2"; fi; }
