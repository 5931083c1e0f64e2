# Sourced by the package tests, with the build folder in $build: a temporary
# folder under it (the tools' own temporary files too), failures counted
# rather than fatal, the packages made, and the report on 360 checked.
tmp=$(mktemp -d -p "$build" pakiety-XXXXXX)
export TMPDIR=$tmp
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

# Whether text $1, output of the program $2 given "360" and "k", is the whole
# session: the prompt, the report on 360 (the file the C++ tests share), the farewell.
raport_360=$(cat "$(dirname "${BASH_SOURCE[0]}")/../wspolne/raport_360.txt")
sprawdz_360() {
  [ "$1" = "Podaj liczbe: $raport_360"$'\n\n'"Koniec programu. Wcisnij dowolny klawisz..." ] ||
    blad "not the session on 360 from $2: $1"
}

# Whether text $1, output of the program $2 given the argument 360, is the
# report on 360 alone: no prompt, no menu line, no farewell.
sprawdz_argument_360() {
  [ "$1" = "${raport_360%$'\n\n'N - *}" ] || blad "not the report on 360 from $2: $1"
}

# Says what passed, or fails.
zakoncz() {
  [ "$bledy" -eq 0 ] && echo "passed: $1"
  exit $((bledy > 0))
}
