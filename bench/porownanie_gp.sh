#!/usr/bin/env bash
# The program against its benchmark peers, PARI/GP (Debian package pari-gp)
# and GNU factor (coreutils); nothing in the build or the tests needs them.
# Four classes of numbers:
#   (1) the first 1000 positive random numbers of wspolne.sh (seed 2026);
#   (2) 200 random numbers uniform in 2..2^63-1 (seed 2026);
#   (3) the 100 products of two primes from [2^30, 2^31) in polpierwsze.txt;
#   (4) the 100 largest primes below 2^63, in najwieksze_pierwsze.txt.
# Instructions per number with callgrind: the same numbers go to
# `dzielniki --` and to `factor` as arguments, and to `gp -q -f` as
# print(divisors(n)); print(factor(n)), a line each; the cost of a number is
# (count for all - count for the first alone) / (N - 1), so start-up and the
# table load drop out. Then the wall time of 2000 positive 31-bit and of 2000
# random 63-bit numbers: xargs -n 1000 dzielniki --, one gp -q reading them
# all and xargs -n 1000 factor, run in turn, the best of five each.
# gp runs with -f (no .gprc), so a user's settings do not change its count.
# A missing peer is skipped, and so is the program on a class it refuses (a
# build whose numbers end at 32 bits): each with a line saying so.
# Usage: bench/porownanie_gp.sh [BUILD_DIR]   (default: build; a Release build)
. "$(dirname "$0")/wspolne.sh"
listy=$(cd "$(dirname "$0")" && pwd)

# The numbers of class $1, one a line.
liczby_klasy() {
  case $1 in
    1) losowe 1000 dodatnie ;;
    2) losowe_63 200 ;;
    3) grep -v '^#' "$listy/polpierwsze.txt" ;;
    4) grep -v '^#' "$listy/najwieksze_pierwsze.txt" ;;
  esac
}
opis_klasy=("" "(1) random positive 31-bit" "(2) random 63-bit" "(3) semiprimes, two 31-bit primes"
            "(4) largest primes below 2^63")

# Which of the three take part: the program, gp, factor.
echo "versions:"
echo "  $("$program" --version | head -n 1)"
jest_gp=1 jest_factor=1
if command -v gp > /dev/null; then
  echo "  PARI/GP $(gp --version-short)"
else
  jest_gp=0
  echo "  PARI/GP (gp, Debian package pari-gp) is not installed: its columns are skipped"
fi
if command -v factor > /dev/null; then
  echo "  $(factor --version | head -n 1)"
else
  jest_factor=0
  echo "  GNU factor (Debian package coreutils) is not installed: its columns are skipped"
fi

# Whether the program answers every number in the file $1 (a build whose
# numbers end at 32 bits refuses the larger ones).
przyjmuje() { (cd "$build" && xargs -n 1000 "$program" -- < "$1" > /dev/null 2>&1); }
# The gp lines for the numbers in the file $1.
dla_gp() { sed 's/.*/print(divisors(&)); print(factor(&))/' "$1"; }
# Instructions per number from the counts for all $ile numbers ($1) and for the first ($2).
na_liczbe() { echo $(( ($1 - $2) / (ile - 1) )); }
# Instructions per number of the command "$@" with the numbers as its last arguments.
z_argumentami() {
  local wejscie=/dev/null
  na_liczbe "$(instrukcje_polecenia "$@" "${liczby[@]}")" "$(instrukcje_polecenia "$@" "${liczby[0]}")"
}
# $1 / $2 to two places, or - where either is missing.
stosunek() {
  if [ "$1" = - ] || [ "$2" = - ]; then echo -; return; fi
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

echo
echo "instructions per number (callgrind; (all - first alone) / (N - 1)):"
format='  %-36s %5s %10s %10s %10s %8s %8s\n'
# shellcheck disable=SC2059
printf "$format" class N dzielniki PARI/GP "GNU factor" "/PARI/GP" /factor
uwagi=()
for k in 1 2 3 4; do
  liczby_klasy "$k" > "$tmp/klasa"
  mapfile -t liczby < "$tmp/klasa"
  ile=${#liczby[@]}
  nasze=- gp=- factor=-
  if przyjmuje "$tmp/klasa"; then
    nasze=$(z_argumentami "$program" --)
  else
    uwagi+=("dzielniki refuses some numbers of class ($k), beyond its range: skipped")
  fi
  if [ "$jest_gp" = 1 ]; then
    dla_gp "$tmp/klasa" > "$tmp/gp"
    head -n 1 "$tmp/gp" > "$tmp/gp_1"
    gp=$(na_liczbe "$(wejscie=$tmp/gp instrukcje_polecenia gp -q -f)" \
                   "$(wejscie=$tmp/gp_1 instrukcje_polecenia gp -q -f)")
  fi
  [ "$jest_factor" = 1 ] && factor=$(z_argumentami factor)
  # shellcheck disable=SC2059
  printf "$format" "${opis_klasy[$k]}" "$ile" "$nasze" "$gp" "$factor" \
         "$(stosunek "$nasze" "$gp")" "$(stosunek "$nasze" "$factor")"
done
for uwaga in ${uwagi[@]+"${uwagi[@]}"}; do echo "  $uwaga"; done

# The wall time of the numbers in the file $1 (described by $2).
czasy() {
  local nasz=- gp=- factor=- nasze_tak=0
  przyjmuje "$1" && nasze_tak=1
  [ "$jest_gp" = 1 ] && dla_gp "$1" > "$tmp/czas_gp"
  for _ in 1 2 3 4 5; do
    if [ "$nasze_tak" = 1 ]; then
      nasz=$(mniejsza "${nasz#-}" "$(czas_ms "xargs -n 1000 '$program' -- < '$1'")")
    fi
    if [ "$jest_gp" = 1 ]; then
      gp=$(mniejsza "${gp#-}" "$(czas_ms "gp -q -f < '$tmp/czas_gp'")")
    fi
    if [ "$jest_factor" = 1 ]; then
      factor=$(mniejsza "${factor#-}" "$(czas_ms "xargs -n 1000 factor < '$1'")")
    fi
  done
  # shellcheck disable=SC2059
  printf "$format_czasu" "$2" "$nasz" "$gp" "$factor" \
         "$(stosunek "$nasz" "$gp")" "$(stosunek "$nasz" "$factor")"
  [ "$nasze_tak" = 1 ] || echo "  dzielniki refuses some of them, beyond its range: skipped"
}

echo
echo "wall time in ms, 2000 numbers (best of 5, the three run in turn; dzielniki"
echo "and factor through xargs -n 1000, PARI/GP one gp -q):"
format_czasu='  %-36s %10s %10s %10s %8s %8s\n'
# shellcheck disable=SC2059
printf "$format_czasu" numbers dzielniki PARI/GP "GNU factor" "/PARI/GP" /factor
losowe 2000 dodatnie > "$tmp/czas_31"
losowe_63 2000 > "$tmp/czas_63"
czasy "$tmp/czas_31" "random positive 31-bit"
czasy "$tmp/czas_63" "random 63-bit"
