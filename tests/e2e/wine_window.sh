#!/usr/bin/env bash
# Under Wine, quillion.exe opens its window on a valid file without any box,
# and the screenshot script pictures it.
source "$(dirname "$0")/lib.sh"
start_program
wait_window Quillion >/dev/null
sleep 1
xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "a box was shown"
kill "$pid"
wait "$pid" 2>/dev/null || true
shots="$(dirname "$binary")/screenshots"
rm -rf "$shots"
"$here/scripts/screenshot" "$binary" "$shots" >/dev/null
[ -s "$shots/main-window-windows.png" ] && [ -s "$shots/help-window-windows.png" ] || fail "no screenshots"
echo "1 passed, 0 failed"
