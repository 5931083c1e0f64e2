#!/usr/bin/env bash
# Builds the Linux packages of a built tree and checks them as a user would
# meet them: the .deb's fields, its files and lintian's verdict, and the
# program of each package run from / with its own table.
# Usage: pakiety.sh BUILD_DIR CPACK VERSION   (VERSION: the project's, from CMake)
set -u
build=$1
cpack=$2
wersja=$3
. "$(dirname "$0")/pakiety_wspolne.sh"

deb=dzielniki_${wersja}_amd64.deb
tgz=dzielniki-${wersja}-Linux.tar.gz
zrob_pakiety "$cpack" "$build" "DEB;TGZ"
for plik in "$deb" "$tgz"; do
  [ -f "$tmp/pakiety/$plik" ] || { blad "no $plik"; ls "$tmp/pakiety"; exit 1; }
done

# The program of an unpacked package, started from /, reports 360.
sprawdz_program() {
  local program=$1
  local wynik
  wynik=$(cd / && printf '360\nk' | "$program" 2>&1)
  local status=$?
  [ "$status" -eq 0 ] || blad "$program ended with status $status: $wynik"
  sprawdz_360 "$wynik" "$program"
  wynik=$(cd / && "$program" 360 2>&1)
  status=$?
  [ "$status" -eq 0 ] || blad "$program 360 ended with status $status: $wynik"
  sprawdz_argument_360 "$wynik" "$program 360"
  [ "$(cd / && "$program" --version | head -n 1)" = "dzielniki $wersja" ] ||
    blad "$program --version: $("$program" --version 2>&1 | head -n 1)"
}

dpkg-deb -x "$tmp/pakiety/$deb" "$tmp/deb"
sprawdz_program "$tmp/deb/usr/bin/dzielniki"
man_en=usr/share/man/man1/dzielniki.1.gz
man_pl=usr/share/man/pl/man1/dzielniki.1.gz
for plik in usr/share/dzielniki/liczby_pierwsze.txt $man_en $man_pl \
            usr/share/doc/dzielniki/copyright usr/share/doc/dzielniki/changelog.gz \
            usr/share/doc/dzielniki/README.md usr/share/doc/dzielniki/README.pl.md; do
  [ -f "$tmp/deb/$plik" ] || blad "the .deb has no $plik"
done
# The users' documents only: what is for those who work on the sources stays out.
[ ! -e "$tmp/deb/usr/share/doc/dzielniki/CONTRIBUTING.md" ] || blad "the .deb installs CONTRIBUTING.md"
grep -qiE 'fuzz|sanitiz|callgrind' "$tmp/deb/usr/share/doc/dzielniki/"README* &&
  blad "the installed READMEs speak of fuzzers, sanitizers or callgrind"

pole() { dpkg-deb -f "$tmp/pakiety/$deb" "$1"; }
[ "$(pole Package)" = dzielniki ] || blad "Package: $(pole Package)"
[ "$(pole Version)" = "$wersja" ] || blad "Version: $(pole Version)"
[ "$(pole Architecture)" = amd64 ] || blad "Architecture: $(pole Architecture)"
[ "$(pole Section)" = math ] || blad "Section: $(pole Section)"
grep -Eq '^.+ <.+@.+>$' <<< "$(pole Maintainer)" || blad "Maintainer: $(pole Maintainer)"
grep -Eq '^libc6 \(>= [0-9.]+\)' <<< "$(pole Depends)" || blad "Depends: $(pole Depends)"
grep -Eq '(^|, )libedit2 \(>= [0-9.~+-]+\)(,|$)' <<< "$(pole Depends)" || blad "Depends without libedit2: $(pole Depends)"
[ "$(pole Description | head -n 1)" = "divisors and prime factors of whole numbers" ] ||
  blad "the summary: $(pole Description | head -n 1)"
[ "$(pole Description | wc -l)" -gt 3 ] || blad "no extended description"
pole Description | grep -q 'dzielniki 360' || blad "the description does not show the command-line form"

# The version everywhere it is shown: the changelog's last entry, the man pages' headers.
zcat "$tmp/deb/usr/share/doc/dzielniki/changelog.gz" | head -n 1 | grep -q "^dzielniki ($wersja) " ||
  blad "the changelog's last entry is not $wersja"
for strona in $man_en $man_pl; do
  zcat "$tmp/deb/$strona" | grep -m 1 '^\.TH ' | grep -q "\"dzielniki $wersja\"" ||
    blad "the header of $strona does not name $wersja"
  # gzip -n leaves the time stamp (bytes 5-8) zero.
  [ "$(od -An -tx1 -j4 -N4 "$tmp/deb/$strona" | tr -d ' ')" = 00000000 ] ||
    blad "the gzip header of $strona holds a time"
done
# The Polish page says it is UTF-8, for the tools that read it.
[ "$(zcat "$tmp/deb/$man_pl" | head -n 1)" = $'\'\\" -*- coding: UTF-8 -*-' ] ||
  blad "the Polish page does not start with its coding line"

# Both pages render without a warning (under C, groff would warn of the
# Polish letters); man -L pl, and a Polish locale where there is one, show the Polish page.
if command -v man > /dev/null; then
  for strona in $man_en $man_pl; do
    ostrzezenia=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/deb/$strona" 2>&1 > /dev/null)
    [ -z "$ostrzezenia" ] || blad "man warns on $strona: $ostrzezenia"
  done
  polska() { grep -q '^SKŁADNIA' <<< "$1" && grep -q 'Polecenia użytkownika' <<< "$1"; }
  wynik=$(env -u LANGUAGE LC_ALL=C.UTF-8 MANPATH="$tmp/deb/usr/share/man" MANWIDTH=80 man -L pl dzielniki 2>&1)
  polska "$wynik" || blad "man -L pl dzielniki does not show the Polish page: $(head -n 5 <<< "$wynik")"
  wynik=$(env -u LANGUAGE LC_ALL=C.UTF-8 MANPATH="$tmp/deb/usr/share/man" MANWIDTH=80 man dzielniki 2>&1)
  grep -q '^SYNOPSIS' <<< "$wynik" || blad "man dzielniki does not show the English page by default"
  if locale -a 2> /dev/null | grep -qix 'pl_PL\.utf-\?8'; then
    wynik=$(env -u LANGUAGE -u LC_ALL LANG=pl_PL.UTF-8 MANPATH="$tmp/deb/usr/share/man" MANWIDTH=80 man dzielniki 2>&1)
    polska "$wynik" || blad "LANG=pl_PL.UTF-8 man dzielniki does not show the Polish page"
  else
    echo "skipped: LANG=pl_PL.UTF-8 man dzielniki (locale -a has no pl_PL.utf8)"
  fi
fi

mkdir "$tmp/tgz"
tar -xzf "$tmp/pakiety/$tgz" -C "$tmp/tgz"
sprawdz_program "$tmp/tgz/dzielniki-${wersja}-Linux/bin/dzielniki"

if command -v lintian > /dev/null; then
  lintian --fail-on warning "$tmp/pakiety/$deb" 2> /dev/null || blad "lintian reports errors or warnings"
else
  echo "lintian is not installed: the .deb was not checked by it"
  [ "$bledy" -eq 0 ] && exit 77
fi

zakoncz ".deb and .tar.gz"
