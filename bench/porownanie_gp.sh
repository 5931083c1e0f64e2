#!/usr/bin/env bash
# Reports on positive numbers against PARI/GP, the benchmark peer (Debian
# package pari-gp; nothing in the build or the tests needs it), on the same
# random numbers folded into 2..2147483647 (seed 2026):
# - instructions per number with callgrind: the program with 200 numbers as
#   arguments, and gp -q printing divisors(n) and factor(n) for each. One run
#   of each with the first number alone is counted too; the cost of a number
#   is (count for 200 - count for 1) / 199, so start-up and the table load
#   drop out;
# - the wall time of 2000 numbers: xargs -n 1000 dzielniki -- against one
#   gp -q reading them all; the best of five, the two run in turn.
# gp runs with -f (no .gprc), so a user's settings do not change its count.
# Usage: bench/porownanie_gp.sh [BUILD_DIR]   (default: build; a Release build)
. "$(dirname "$0")/wspolne.sh"
ile=200
ile_czas=2000
losowe "$ile_czas" dodatnie > "$tmp/liczby"
head -n "$ile" "$tmp/liczby" > "$tmp/liczby_licz"
mapfile -t argumenty < "$tmp/liczby_licz"
sed 's/.*/print(divisors(&)); print(factor(&))/' "$tmp/liczby" > "$tmp/gp"
head -n "$ile" "$tmp/gp" > "$tmp/gp_licz"
head -n 1 "$tmp/gp" > "$tmp/gp_1"

# Instructions per number from the counts for $ile numbers ($1) and for one ($2).
na_liczbe() { echo $(( ($1 - $2) / (ile - 1) )); }
# $1 / $2 to two places.
stosunek() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# One line of the results: what ($1) and how much ($2).
wiersz() { printf '  %-44s %s\n' "$1" "$2"; }

wejscie=/dev/null
nasze=$(na_liczbe "$(instrukcje_polecenia "$program" -- "${argumenty[@]}")" \
                  "$(instrukcje_polecenia "$program" -- "${argumenty[0]}")")
echo "positive random numbers (seed 2026, folded into 2..2147483647)"
echo "instructions per number, $ile numbers (callgrind):"
wiersz "dzielniki, numbers as arguments:" "$nasze"
if ! command -v gp > /dev/null; then
  echo "PARI/GP (gp) is not installed: its counts and times are skipped"
  exit 0
fi
gp=$(wejscie=$tmp/gp_licz instrukcje_polecenia gp -q -f)
gp_1=$(wejscie=$tmp/gp_1 instrukcje_polecenia gp -q -f)
gp=$(na_liczbe "$gp" "$gp_1")
wiersz "PARI/GP, gp -q printing divisors and factor:" "$gp"
wiersz "dzielniki / PARI/GP:" "$(stosunek "$nasze" "$gp")"

nasz_czas= gp_czas=
for _ in 1 2 3 4 5; do
  nasz_czas=$(mniejsza "$nasz_czas" "$(czas_ms 'xargs -n 1000 "$program" -- < "$tmp/liczby"')")
  gp_czas=$(mniejsza "$gp_czas" "$(czas_ms 'gp -q -f < "$tmp/gp"')")
done
echo "wall time of $ile_czas numbers (best of 5, side by side):"
wiersz "dzielniki, xargs -n 1000 (two runs):" "$nasz_czas ms"
wiersz "PARI/GP, one gp -q:" "$gp_czas ms"
wiersz "dzielniki / PARI/GP:" "$(stosunek "$nasz_czas" "$gp_czas")"
