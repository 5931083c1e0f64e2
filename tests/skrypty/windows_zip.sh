#!/usr/bin/env bash
# Makes the Windows zip of a built cross tree and uses it as a Windows user
# would: unpacked anywhere, run from another folder, from a folder with
# Polish letters in its name, from a deep one, and without its table.
# Usage: windows_zip.sh WINDOWS_BUILD_DIR CPACK WINE WINEPREFIX VERSION
set -u
build=$1
cpack=$2
wine=$3
export WINEPREFIX=$4 WINEDEBUG=-all
wersja=$5
. "$(dirname "$0")/pakiety_wspolne.sh"

zip=dzielniki-${wersja}-win64.zip
zrob_pakiety "$cpack" "$build" ZIP
[ -f "$tmp/pakiety/$zip" ] || { echo "FAILED: no $zip"; ls "$tmp/pakiety"; exit 1; }
mkdir "$tmp/zip"
(cd "$tmp/zip" && cmake -E tar xf "$tmp/pakiety/$zip") || { echo "FAILED: unzip"; exit 1; }

# One folder, holding just the program, its table and the three texts.
[ "$(ls "$tmp/zip")" = "dzielniki-${wersja}-win64" ] || blad "the zip's top level: $(ls "$tmp/zip")"
folder=$tmp/zip/dzielniki-${wersja}-win64
[ "$(cd "$folder" && LC_ALL=C ls | tr '\n' ' ')" = \
  "CZYTAJ.txt LICENSE.txt README.txt dzielniki.exe liczby_pierwsze.txt " ] ||
  blad "the folder holds: $(ls "$folder")"
for tekst in README.txt CZYTAJ.txt LICENSE.txt; do
  [ "$(grep -c $'\r$' "$folder/$tekst")" -eq "$(wc -l < "$folder/$tekst")" ] ||
    blad "$tekst has lines without CR LF"
done
# Both read-me files name the version, the Polish one after its byte-order mark.
for tekst in README.txt CZYTAJ.txt; do
  [ "$(head -n 1 "$folder/$tekst" | LC_ALL=C sed 's/^\xef\xbb\xbf//; s/\r$//')" = "dzielniki $wersja" ] ||
    blad "$tekst does not start with dzielniki $wersja"
done
# The Polish text starts with UTF-8's byte-order mark, for Notepad, and is UTF-8 throughout.
[ "$(head -c 3 "$folder/CZYTAJ.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  blad "CZYTAJ.txt does not start with a UTF-8 byte-order mark"
iconv -f UTF-8 -t UTF-8 "$folder/CZYTAJ.txt" > /dev/null 2>&1 || blad "CZYTAJ.txt is not UTF-8"
grep -q 'Używanie' "$folder/CZYTAJ.txt" || blad "CZYTAJ.txt has lost its Polish letters"

# A piped session with the program in `$1`, started from an empty folder;
# returns the program's status.
uruchom() {
  local inny
  inny=$(mktemp -d -p "$tmp")
  (cd "$inny" && set -o pipefail &&
    printf '360\nk' | "$wine" "$1" 2> "$tmp/bledy" | tr -d '\r' > "$tmp/wyjscie")
}
sprawdz_raport() {
  uruchom "$1" || blad "$1 ended with status $?"
  sprawdz_360 "$(cat "$tmp/wyjscie")" "$1"
}

sprawdz_raport "$folder/dzielniki.exe"
# A number given as an argument: the same report.
wynik=$(cd "$tmp" && "$wine" "$folder/dzielniki.exe" 360 < /dev/null | tr -d '\r')
sprawdz_argument_360 "$wynik" "dzielniki.exe 360"
[ "$(cd "$tmp" && "$wine" "$folder/dzielniki.exe" --version | tr -d '\r' | head -n 1)" = "dzielniki $wersja" ] ||
  blad "dzielniki.exe --version does not say $wersja"

# Outside the ANSI code page (wine's is 1252), and past MAX_PATH.
polski="$tmp/Pobrane/zażółć gęślą jaźń"
mkdir -p "$polski"
cp "$folder"/* "$polski/"
sprawdz_raport "$polski/dzielniki.exe"
gleboki=$tmp/$(printf 'a%.0s' {1..100})/$(printf 'b%.0s' {1..100})/$(printf 'c%.0s' {1..100})
mkdir -p "$gleboki"
cp "$folder"/* "$gleboki/"
[ ${#gleboki} -gt 300 ] || blad "the deep folder is too short"
sprawdz_raport "$gleboki/dzielniki.exe"

rm "$polski/liczby_pierwsze.txt"
uruchom "$polski/dzielniki.exe"
status=$?
[ "$status" -eq 1 ] || blad "without the table the status is $status"
[ "$(tr -d '\r' < "$tmp/bledy")" = "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt" ] ||
  blad "without the table, standard error says: $(cat "$tmp/bledy")"
[ ! -s "$tmp/wyjscie" ] || blad "without the table, standard output says: $(cat "$tmp/wyjscie")"

zakoncz "the zip, run from elsewhere, from Polish and deep folders, and without its table"
