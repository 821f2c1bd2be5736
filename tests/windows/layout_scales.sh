#!/usr/bin/env bash
# The windows' layout under Wine with larger text: the prefix's DPI at 120,
# 144 and 192 (125, 150 and 200 %, as winecfg sets it), then in a new
# prefix with Wine's ordinary fonts, whose stand-in for Tahoma is wider.
#   layout_scales.sh GUI_TESTS_EXE GTEST_FILTER_OPTION
set -euo pipefail
exe=$(realpath "$1")
filter=$2
failed=()
dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}
trap 'dpi 96' EXIT
for value in 120 144 192; do
  dpi "$value"
  scale=$(awk -v d="$value" 'BEGIN { print d / 96 }')
  echo "== LogPixels $value"
  QUILLION_TEST_TEXT_SCALE=$scale wine "$exe" "$filter" 2>&1 | grep -Ev '^\[ +(RUN|OK) ' || failed+=("$value")
done
dpi 96
trap - EXIT

echo "== a prefix with Wine's ordinary fonts"
ordinary=$(mktemp -d)
trap 'WINEPREFIX="$ordinary" wineserver -k 2>/dev/null || true; rm -rf "$ordinary"' EXIT
export WINEPREFIX="$ordinary"
wineboot -i >/dev/null 2>&1
QUILLION_TEST_TEXT_SCALE=any wine "$exe" "$filter" 2>&1 | grep -Ev '^\[ +(RUN|OK) ' || failed+=(ordinary)

[ ${#failed[@]} -eq 0 ] || { echo "FAIL: ${failed[*]}"; exit 1; }
echo "4 passed, 0 failed"
