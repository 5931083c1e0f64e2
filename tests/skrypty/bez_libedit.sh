#!/usr/bin/env bash
# Where libedit is missing, configure stops and names the Debian package to
# install: libedit is hidden here from pkg-config.
# Usage: bez_libedit.sh SOURCE_DIR CMAKE BUILD_DIR (the new build goes under it)
set -eu
zrodla=$1
cmake=$2
tmp=$(mktemp -d -p "$3" bez-libedit-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/pkgconfig"
if PKG_CONFIG_LIBDIR="$tmp/pkgconfig" PKG_CONFIG_PATH="" \
   "$cmake" -S "$zrodla" -B "$tmp/budowa" > "$tmp/konfiguracja.log" 2>&1; then
  echo "FAILED: configured without libedit"
  exit 1
fi
grep -q 'libedit-dev' "$tmp/konfiguracja.log" ||
  { cat "$tmp/konfiguracja.log"; echo "FAILED: the message names no package"; exit 1; }
echo "passed: configure stopped without libedit, naming libedit-dev"
