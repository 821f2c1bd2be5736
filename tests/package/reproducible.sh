#!/usr/bin/env bash
# The Debian package is the same bytes wherever it is built: the tree,
# copied to a folder of another name and depth, built there (the program
# and what the package carries, without tests or benchmarks) and packed,
# gives exactly the package that scripts/package left.
#   reproducible.sh PACKAGE SOURCE_DIR
set -euo pipefail
deb=$1 src=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no $deb: run scripts/package first"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/another/checkout
mkdir -p "$copy"
tar -C "$src" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$copy" -xf -
cmake -S "$copy" -B "$copy/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLION_TESTS=OFF -DQUILLION_BENCH=OFF >/dev/null
nice cmake --build "$copy/build" -j "$(nproc)" >/dev/null
(cd "$copy/build" && cpack -B "$work/packages" >/dev/null)
again=$work/packages/$(basename "$deb")
if ! cmp -s "$deb" "$again"; then
  # Say which member differs, and which files in it.
  diff <(dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time) \
       <(dpkg-deb --ctrl-tarfile "$again" | tar -tv --full-time) >&2 || true
  diff <(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time) \
       <(dpkg-deb --fsys-tarfile "$again" | tar -tv --full-time) >&2 || true
  diff <(mkdir -p "$work/a" && dpkg -x "$deb" "$work/a" && cd "$work/a" && find . -type f -exec md5sum {} + | sort -k2) \
       <(mkdir -p "$work/b" && dpkg -x "$again" "$work/b" && cd "$work/b" && find . -type f -exec md5sum {} + | sort -k2) >&2 || true
  fail "two builds of one tree give different packages"
fi
echo "1 passed, 0 failed"
