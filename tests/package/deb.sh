#!/usr/bin/env bash
# The Debian package as scripts/package leaves it, checked without
# installing it: control fields, file list, icons, menu entry, metainfo,
# manual pages, the program's hardening, lintian, and the unpacked program
# run.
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
[ "$(field Recommends)" = wx3.2-i18n ] || fail "Recommends: $(field Recommends), not wxWidgets' catalogues"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
# A catalogue and a manual page for each po file of the sources.
languages=$(for po in "$here"/po/*.po; do basename "$po" .po; done)
catalogues=$(for lang in $languages; do
  echo "./usr/share/locale/$lang/LC_MESSAGES/quillion.mo"
  echo "./usr/share/man/$lang/man1/quillion.1.gz"
done)
id=org.example.quillion
expected=$(sort <<LIST
./usr/bin/quillion
./usr/share/applications/$id.desktop
./usr/share/doc/quillion/README.md
./usr/share/doc/quillion/changelog.Debian.gz
./usr/share/doc/quillion/copyright
./usr/share/icons/hicolor/16x16/apps/quillion.png
./usr/share/icons/hicolor/32x32/apps/quillion.png
./usr/share/icons/hicolor/48x48/apps/quillion.png
./usr/share/icons/hicolor/64x64/apps/quillion.png
./usr/share/icons/hicolor/128x128/apps/quillion.png
./usr/share/icons/hicolor/256x256/apps/quillion.png
./usr/share/icons/hicolor/scalable/apps/quillion.svg
./usr/share/man/man1/quillion.1.gz
./usr/share/metainfo/$id.metainfo.xml
$catalogues
LIST
)
[ "$files" = "$expected" ] || fail "file list:"$'\n'"$files"
dpkg-deb -c "$deb" | awk '{print $2}' | grep -qv '^root/root$' && fail "files not owned by root"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
grep -q '^License: MIT$' "$root/usr/share/doc/quillion/copyright" ||
  fail "the copyright file does not name the MIT licence"
# Every manual page names the file; each language's is in its language
# (its first heading is not the English one).
for page in "$root"/usr/share/man/man1/quillion.1.gz "$root"/usr/share/man/*/man1/quillion.1.gz; do
  zcat "$page" | grep -q 'Dta/Quillion/ZRK_cfgActions.hpp' || fail "$page does not name the file"
  heading=$(zcat "$page" | sed -n 's/^\.SH //p' | head -1)
  [[ "$page" == */man/man1/* || "$heading" != NAME ]] || fail "$page is in English"
done

# Each icon is drawn at the size its folder names.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/quillion.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file -b "$png" | grep -q "^PNG image data, ${size/x/ x }, 8-bit/color RGBA" ||
    fail "$size icon: $(file -b "$png")"
done
file -b "$root/usr/share/icons/hicolor/scalable/apps/quillion.svg" | grep -q '^SVG' || fail "the scalable icon is no SVG"

# The menu entry and the software centres' data are valid, and name the
# program and the icon that the package installs.
desktop=$root/usr/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
exec=$(sed -n 's/^Exec=//p' "$desktop") icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$root/usr/bin/$exec" ] || fail "the menu entry starts $exec, which the package lacks"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "the menu entry's icon $icon is not in the package"
# The menu lists it among the games.
[[ ";$(sed -n 's/^Categories=//p' "$desktop")" == *";Game;"* ]] ||
  fail "the menu entry's Categories do not list it among the games: $(grep '^Categories=' "$desktop")"
out=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1) || fail "appstreamcli: $out"
# Its release is the package's, of the changelog's date.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
# Software centres start the program through the menu entry it names.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo's launchable is not the menu entry $id.desktop"
# The menu entry's texts and the metainfo's come from the catalogues.
for lang in $languages; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$desktop" || fail "the menu entry has no $key[$lang]"
  done
  for element in summary p caption; do
    grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $element in $lang"
  done
done
released=$(date -u -d "$(zcat "$root/usr/share/doc/quillion/changelog.Debian.gz" | sed -n 's/^ -- .*>  //p' | head -1)" +%F)
grep -q "<release version=\"$version\" date=\"$released\"" "$metainfo" ||
  fail "the metainfo's release is not $version of $released"

# The program is hardened as Debian's are (hardening-check's tests): a
# position-independent executable, relocations read-only and bound at
# start, the stack protector and fortified functions in use.
program=$root/usr/bin/quillion
readelf -h "$program" | grep -Eq 'Type: +DYN' || fail "the program is not position-independent"
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program's relocations are not read-only"
readelf -dW "$program" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "the program's symbols are not bound at start"
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -Eq ' __[a-z]+_chk(@| )' <<<"$symbols" || fail "the program uses no fortified functions"

# Lintian: nothing but the tag that concerns uploads to Debian's archive,
# and among its notes none on hardening or left-over sections.
out=$(lintian --display-info --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1) ||
  fail "lintian: $out"
! grep -E 'hardening-|binary-has-unneeded-section' <<<"$out" || fail "lintian: $out"

# Unpacked into a folder of its own, the program starts, shows its window
# and exits cleanly, saying nothing.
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
