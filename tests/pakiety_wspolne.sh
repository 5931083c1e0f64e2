# Sourced by the package tests: a temporary folder, failures counted rather
# than fatal, the packages made, and the report on 360 checked.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bledy=0
blad() {
  echo "FAILED: $*"
  bledy=$((bledy + 1))
}

# Packages the built tree $2 with CPack $1, generators $3, into $tmp/pakiety.
zrob_pakiety() {
  (cd "$2" && "$1" -G "$3" -B "$tmp/pakiety" > "$tmp/cpack.log" 2>&1) ||
    { cat "$tmp/cpack.log"; echo "FAILED: cpack"; exit 1; }
}

# Whether text $1, output of the program $2 given "360" and "k", reports 360.
sprawdz_360() {
  grep -q 'Liczba: 360       Ilosc dzielnikow: 24$' <<< "$1" || blad "no report on 360 from $2"
  grep -q '^           2, 2, 2, 3, 3, 5\. $' <<< "$1" || blad "no factors of 360 from $2"
}

# Says what passed, or fails.
zakoncz() {
  [ "$bledy" -eq 0 ] && echo "passed: $1"
  exit $((bledy > 0))
}
