#!/usr/bin/env bash
# Changes the project's version in a copy of the tree, configures it, and
# checks that the program's version string, the Windows version block's
# source and the package names all follow.
#   version_follows.sh SOURCE_DIR
set -euo pipefail
src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$src" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$copy" -xf -
sed -i 's/^project(Quillion VERSION [0-9.]*/project(Quillion VERSION 9.8.7/' "$copy/CMakeLists.txt"
grep -q 'VERSION 9.8.7' "$copy/CMakeLists.txt" || fail "could not change the version"
cmake -S "$copy" -B "$copy/build" -DQUILLION_TESTS=OFF -DQUILLION_BENCH=OFF >/dev/null

header="$copy/build/generated/Version.h"
grep -q '^#define QUILLION_VERSION "9.8.7"$' "$header" || fail "Version.h: $(cat "$header")"
grep -q '^#define QUILLION_VERSION_QUAD 9,8,7,151$' "$header" || fail "Version.h: $(cat "$header")"
# The version block takes every number from that header.
rc="$copy/resources/quillion.rc"
grep -q '#include "Version.h"' "$rc" || fail "the .rc does not include Version.h"
grep -Eq 'VERSION +QUILLION_VERSION_QUAD' "$rc" && ! grep -Eq '[0-9]+,[0-9]+,[0-9]+,[0-9]+|"[0-9]+\.[0-9]+' "$rc" ||
  fail "the .rc spells a version of its own"

# The manifest takes its version from the same two numbers.
sed -n 's/.*assemblyIdentity type="win32" name="Quillion" version="\([^"]*\)".*/\1/p' \
  "$copy/resources/quillion.manifest.in" | grep -qx '@PROJECT_VERSION@.@QUILLION_BUILD_NUMBER@' ||
  fail "the manifest spells a version of its own"

cpack="$copy/build/CPackConfig.cmake"
for expected in 'CPACK_DEBIAN_FILE_NAME "quillion_9.8.7-1_amd64.deb"' \
                'CPACK_ARCHIVE_FILE_NAME "quillion-9.8.7-win64"' 'CPACK_PACKAGE_VERSION "9.8.7"'; do
  grep -qF "set($expected)" "$cpack" || fail "CPackConfig.cmake lacks $expected"
done

# The portable release's tarball too, from its own configuration.
cmake -S "$copy" -B "$copy/build-portable" -DQUILLION_PORTABLE=ON -DQUILLION_TESTS=OFF -DQUILLION_BENCH=OFF >/dev/null
grep -qF 'set(CPACK_PACKAGE_FILE_NAME "quillion-9.8.7-linux-x86_64")' "$copy/build-portable/CPackConfig.cmake" ||
  fail "the portable tarball's name does not follow the version"

# The program's own string, from a build of the library that holds it.
cmake --build "$copy/build" --target quillion_config -j "$(nproc)" >/dev/null
printf '#include <iostream>\n#include "config/ProgramStrings.h"\nint main() { std::cout << version; }\n' > "$copy/v.cpp"
c++ -std=c++17 -I"$copy" "$copy/v.cpp" "$copy/build/libquillion_config.a" -o "$copy/v"
[ "$("$copy/v")" = 9.8.7 ] || fail "version string: $("$copy/v")"
echo "1 passed, 0 failed"
