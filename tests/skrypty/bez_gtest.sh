#!/usr/bin/env bash
# A configure without options must work where GoogleTest is missing: it is
# hidden here, and the program is built and run.
# Usage: bez_gtest.sh SOURCE_DIR CMAKE BUILD_DIR (the new build goes under it)
set -eu
zrodla=$1
cmake=$2
tmp=$(mktemp -d -p "$3" bez-gtest-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
"$cmake" -S "$zrodla" -B "$tmp" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE > "$tmp/konfiguracja.log" 2>&1 ||
  { cat "$tmp/konfiguracja.log"; echo "FAILED: configure"; exit 1; }
"$cmake" --build "$tmp" --parallel 2 > "$tmp/budowa.log" 2>&1 ||
  { cat "$tmp/budowa.log"; echo "FAILED: build"; exit 1; }
wynik=$(printf '12\nk' | "$tmp/dzielniki")
grep -q 'Liczba: 12       Ilosc dzielnikow: 6$' <<< "$wynik" || { echo "FAILED: $wynik"; exit 1; }
echo "passed: configured, built and ran without GoogleTest"
