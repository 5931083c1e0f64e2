#!/usr/bin/env bash
# Runs the Windows program under wine in a real terminal (tmux) and reads the
# screen as a user sees it. Usage: wine_terminal.sh DZIELNIKI_EXE WINEPREFIX
# SCRATCH_DIR (its files go there, tmux's socket too). Exits 77 (skipped)
# when wine or tmux is missing.
set -u
exe=$1
export WINEPREFIX=$2 WINEDEBUG=-all
for narzedzie in wine tmux; do
  if ! command -v "$narzedzie" > /dev/null; then
    echo "skipped: $narzedzie is not installed"
    exit 77
  fi
done

tmp=$(mktemp -d -p "$3" wine-terminal-XXXXXX)
# tmux's socket and wine's server folder go there too.
export TMUX_TMPDIR=$tmp TMPDIR=$tmp
# A server of our own for each session: a killed one may still hold its
# socket while the next one starts.
sesja=0
t() { tmux -L "dzielniki-wine-$$-$sesja" "$@"; }
trap 't kill-server 2> /dev/null; rm -rf "$tmp"' EXIT

ekran() { t capture-pane -p -t 0; }
blad() {
  echo "FAILED: $*"
  echo "--- screen ---"
  ekran
  exit 1
}
# Waits (bounded) until the screen matches an extended regular expression.
czekaj() {
  local wzor=$1 sekundy=${2:-20}
  for ((i = 0; i < sekundy * 10; i++)); do
    ekran | grep -Eq -- "$wzor" && return 0
    sleep 0.1
  done
  blad "no /$wzor/ on the screen within ${sekundy}s"
}
pisz() { t send-keys -t 0 -l -- "$1"; }
klawisz() { t send-keys -t 0 "$1"; }

# Starts program $2 in a new window, from folder $1. After it the shell reads
# a line and shows it: what the program left unread.
uruchom() {
  t kill-server 2> /dev/null
  sesja=$((sesja + 1))
  t new-session -d -x 120 -y 40 \
    "cd '$1' && wine '$2'; echo \"STATUS=\$?\"; read -r w; echo \"WCZYTANE=\$w\"; sleep 600"
}

uruchom "$tmp" "$exe"

# wine's first start in a new prefix is slow.
czekaj '^Podaj liczbe:' 120
pisz 360
klawisz Enter
czekaj '^N - nastepna liczba    K - koniec programu   C - nastepna liczba i czyszczenie ekranu'
# The screen trims the blanks that end lines; the report is the C++ tests' file.
oczekiwany_raport="Podaj liczbe: 360"$'\n'"$(sed 's/ *$//' "$(dirname "$0")/../wspolne/raport_360.txt")"
[ "$(ekran | sed -n 1,13p | sed 's/ *$//')" = "$oczekiwany_raport" ] || blad "the report on 360"

# A letter, Left (224, 'K') and F9 (0, 'C') are ignored whole: had a second
# code leaked, the program would have ended or cleared the window. N after
# them is the marker: the next prompt, below the untouched report. (wine's
# console passes no function keys from tmux, so F9 comes to nothing here;
# the unit tests give the decoder its two codes.)
przed=$(ekran | sed -n 1,12p)
pisz x
klawisz Left
klawisz F9
pisz n
czekaj '^Podaj liczbe: *$'
[ "$(ekran | sed -n 1,12p)" = "$przed" ] || blad "a letter, Left or F9 changed the screen"
[ "$(ekran | sed -n 14p | sed 's/ *$//')" = "Podaj liczbe:" ] || blad "no prompt after N"

# C clears the window: the next prompt stands at its top.
pisz 1
klawisz Enter
czekaj '^Liczba: 1       Ilosc dzielnikow: 1 *$'
czekaj '^N - nastepna liczba'
pisz c
czekaj '^Podaj liczbe: *$'
[ "$(ekran | sed -n 1p | sed 's/ *$//')" = "Podaj liczbe:" ] || blad "the prompt is not at the top after C"
ekran | grep -q 'Liczba:' && blad "the window was not cleared"

pisz -12
klawisz Enter
czekaj '^           2, 2, 3\.'
ekran | grep -q '^Liczba: -12       Ilosc dzielnikow: 0' || blad "the report on -12"

pisz K
czekaj '^Koniec programu\. Wcisnij dowolny klawisz\.\.\.'
pisz q
czekaj '^STATUS=' 30
ekran | grep -q '^STATUS=0$' || blad "exit status"
# Ctrl-C: wine takes it from the terminal itself and ends the program, so
# _getch never sees code 3; the unit tests check that code through the seam.

# Alone on its console, as after a double-click (wine gives each program
# started from a terminal a console of its own): a start-up error stays on
# screen until a key is pressed.
mkdir "$tmp/bez_tablicy"
cp "$exe" "$tmp/bez_tablicy/"
uruchom "$tmp/bez_tablicy" "$tmp/bez_tablicy/$(basename "$exe")"
czekaj '^Wcisnij dowolny klawisz\.\.\.'
ekran | grep -q '^Blad: nie mozna otworzyc pliku liczby_pierwsze\.txt$' || blad "the error line"
# The marker: a key, then a line for the shell. The program, waiting, takes
# the key, so the shell's read gets the line alone; had it not waited, the key
# would have gone to that read too.
pisz x
czekaj '^STATUS=' 30
pisz y
klawisz Enter
czekaj '^WCZYTANE='
ekran | grep -q '^WCZYTANE=y$' || blad "the window did not wait for a key"
ekran | grep -q '^STATUS=1$' || blad "exit status after a start-up error"
echo "passed: report, ignored keys, C, a negative number, K, farewell, status 0; a start-up error waits for a key"
