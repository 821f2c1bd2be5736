#!/usr/bin/env bash
# The Debian package as scripts/package leaves it, checked without
# installing it: control fields, file list, and the unpacked program run.
#   deb.sh PACKAGE XCLOSE VERSION
set -euo pipefail
deb=$1 xclose=$2 version=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no $deb: run scripts/package first"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillion ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
for needed in libwxgtk3.2 fonts-wine fonts-dejavu-core; do
  [[ ",$depends" == *", $needed"* || "$depends" == "$needed"* ]] || fail "Depends lacks $needed: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
# A catalogue for each po file of the sources.
catalogues=$(for po in "$here"/po/*.po; do
  echo "./usr/share/locale/$(basename "$po" .po)/LC_MESSAGES/quillion.mo"
done)
expected=$(sort <<LIST
./usr/bin/quillion
./usr/share/doc/quillion/README.md
./usr/share/doc/quillion/changelog.Debian.gz
./usr/share/doc/quillion/copyright
./usr/share/icons/hicolor/48x48/apps/quillion.png
./usr/share/man/man1/quillion.1.gz
$catalogues
LIST
)
[ "$files" = "$expected" ] || fail "file list:"$'\n'"$files"
dpkg-deb -c "$deb" | awk '{print $2}' | grep -qv '^root/root$' && fail "files not owned by root"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quillion/copyright | grep -q '^License: MIT$' ||
  fail "the copyright file does not name the MIT licence"
zcat < <(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/man/man1/quillion.1.gz) |
  grep -q 'Dta/Quillion/ZRK_cfgActions.hpp' || fail "the manual page does not name the file"

# Unpacked into a folder of its own, the program starts, shows its window
# and exits cleanly, saying nothing.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
bash "$here/tests/e2e/quiet_start_and_exit.sh" "$root/usr/bin/quillion" "$xclose" >/dev/null ||
  fail "the packaged program did not start and exit cleanly"
# Each catalogue is whole and speaks its language.
for po in "$here"/po/*.po; do
  lang=$(basename "$po" .po)
  header=$(msgunfmt "$root/usr/share/locale/$lang/LC_MESSAGES/quillion.mo" 2>/dev/null | head -20 || true)
  grep -qx "\"Language: $lang\\\\n\"" <<<"$header" ||
    fail "the $lang catalogue is not the $lang translation"
done
echo "1 passed, 0 failed"
