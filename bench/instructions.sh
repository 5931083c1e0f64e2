#!/usr/bin/env bash
# Prints the program's cost in instructions (callgrind) and its peak memory:
# in the dialogue, piped and on a terminal, and with the numbers given as
# arguments.
# Usage: bench/instructions.sh [BUILD_DIR]   (default: build; a Release build)
. "$(dirname "$0")/wspolne.sh"
ile=1000

# The dialogue: each number answered with n.
losowe "$ile" | sed 'a n' > "$tmp/losowe"
printf '1\nk\n' >> "$tmp/losowe"
printf '1\nk\n' > "$tmp/start"
mapfile -t argumenty < <(losowe "$ile")

# Instructions of one run of the program with arguments "$@" and input $wejscie.
instrukcje() { instrukcje_polecenia "$program" "$@"; }

# The same start-up in a pseudo-terminal (script), where the line editor starts
# too; the keys typed ahead wait in the terminal until they are read.
instrukcje_terminal() {
  printf '1\rkx' | (cd "$build" && TERM=xterm EDITRC=/dev/null script -qec \
    "valgrind --tool=callgrind --callgrind-out-file=/dev/null '$program'" /dev/null) |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

wejscie=$tmp/start start=$(instrukcje)
terminal=$(instrukcje_terminal)
wejscie=$tmp/losowe sesja=$(instrukcje)
wejscie=/dev/null start_arg=$(instrukcje 1)
wejscie=/dev/null sesja_arg=$(instrukcje -- "${argumenty[@]}")
pamiec=$(cd "$build" && /usr/bin/time -f %M "$program" < "$tmp/losowe" 2>&1 >/dev/null | tail -n 1)
pamiec_arg=$(cd "$build" && /usr/bin/time -f %M "$program" -- "${argumenty[@]}" 2>&1 >/dev/null | tail -n 1)

echo "dialogue, start-up and end (1, k):               $start instructions"
echo "dialogue, the same on a terminal:                $terminal instructions"
echo "dialogue, each further number ($ile random):      $(( (sesja - start) / ile )) instructions"
echo "dialogue, peak memory ($ile numbers):             $pamiec KiB"
echo "arguments, one run with the number 1:            $start_arg instructions"
echo "arguments, each further number (the same $ile):  $(( (sesja_arg - start_arg) / (ile - 1) )) instructions"
echo "arguments, peak memory ($ile numbers):            $pamiec_arg KiB"
