#!/usr/bin/env bash
# The windows' layout under Wine as users meet it: the test prefix at 120,
# 144 and 192 DPI (125, 150 and 200 %, as winecfg sets them); an ordinary
# prefix, with Wine's own fonts, at 96 and 144 DPI; the test prefix with a
# larger caption (CaptionHeight -330, as on today's Windows); and the last
# three and the test prefix at 96 DPI again under a window manager. Then
# LANGUAGE_FILTER_OPTION in each language named, at 96 and 144 DPI in the
# test prefix and in an ordinary one.
#   layout_scales.sh GUI_TESTS_EXE GTEST_FILTER_OPTION [LANGUAGE_FILTER_OPTION LANGUAGE...]
set -euo pipefail
exe=$(realpath "$1")
filter=$2
language_filter=${3:-}
languages=("${@:4}")
here=$(cd "$(dirname "$0")/.." && pwd)
tuned=$WINEPREFIX
failed=()
passed=0
copies=()
trap 'for p in "${copies[@]}"; do WINEPREFIX="$p" wineserver -k 2>/dev/null || true; rm -rf "$p"; done' EXIT

reg() { wine reg add "$@" /f >/dev/null 2>&1; }

# prefix NAME: a copy of the test prefix, or with "ordinary" a new one.
prefix() {
  local dir
  dir=$(mktemp -d)
  copies+=("$dir")
  if [ "$1" = ordinary ]; then
    WINEPREFIX="$dir" wineboot -i >/dev/null 2>&1
  else
    cp -a "$tuned/." "$dir"
  fi
  echo "$dir"
}

# run NAME PREFIX TEXT_SCALE [wm]: the layout tests in that prefix, in
# $language when set (the tests choose it: Wine's own language comes from
# the locale).
run() {
  local name=$1 dir=$2 scale=$3 wrap=() tests=$filter
  [ "${4:-}" = wm ] && wrap=("$here/tools/with-window-manager")
  [ -n "${language:-}" ] && tests=$language_filter
  echo "== $name${language:+, $language}"
  export WINEPREFIX="$dir"
  if QUILLION_TEST_LANGUAGE=${language:-} QUILLION_TEST_TEXT_SCALE=$scale "${wrap[@]}" wine "$exe" "$tests" 2>&1 | grep -Ev '^\[ +(RUN|OK) '; then
    passed=$((passed + 1))
  else
    failed+=("$name")
  fi
  wineserver -w
}

for value in 120 144 192; do
  dir=$(prefix tuned)
  WINEPREFIX="$dir" reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$value"
  run "LogPixels $value" "$dir" "$(awk -v d="$value" 'BEGIN { print d / 96 }')"
done

ordinary96=$(prefix ordinary)
ordinary144=$(prefix ordinary)
WINEPREFIX="$ordinary144" reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144
caption=$(prefix tuned)
WINEPREFIX="$caption" reg 'HKCU\Control Panel\Desktop\WindowMetrics' /v CaptionHeight /d -330
for wm in "" wm; do
  run "ordinary prefix, 96 DPI${wm:+, window manager}" "$ordinary96" any $wm
  run "ordinary prefix, 144 DPI${wm:+, window manager}" "$ordinary144" any $wm
  run "CaptionHeight -330${wm:+, window manager}" "$caption" 1 $wm
done
run "test prefix, window manager" "$tuned" 1 wm

tuned144=$(prefix tuned)
WINEPREFIX="$tuned144" reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144
for language in "${languages[@]}"; do
  run "test prefix, 96 DPI" "$tuned" 1
  run "test prefix, 144 DPI" "$tuned144" 1.5
  run "ordinary prefix, 96 DPI" "$ordinary96" any
  run "ordinary prefix, 144 DPI" "$ordinary144" any
done

[ ${#failed[@]} -eq 0 ] || { printf 'FAIL: %s\n' "${failed[@]}"; echo "$passed passed, ${#failed[@]} failed"; exit 1; }
echo "$passed passed, 0 failed"
