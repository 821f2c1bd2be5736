#!/usr/bin/env bash
# Restore Defaults ends this instance and starts a new one from the same
# executable and folder, without arguments, on a file that holds the defaults.
source "$(dirname "$0")/lib.sh"
printf '#define ZRK_CfgActions_rows 3\r\n' > "$game/Dta/Quillion/ZRK_cfgActions.hpp"
start_program
# The damaged file is reported first.
press_return 'Fatal Error'
main=$(wait_window Quillion)
sleep 0.3
# "Restore Defaults" sits at (391, 17), 95 x 22, in the client area.
xdotool mousemove --window "$main" 438 28 click 1
press_return 'Restore Defaults'
press_return 'Done!'
old=$pid
wait_gone "$old"

new=""
for _ in $(seq 100); do
  for p in $(pgrep -x quillion || true); do
    [ "$p" != "$old" ] && [ "$(readlink "/proc/$p/exe")" = "$binary" ] &&
      [ "$(readlink "/proc/$p/cwd")" = "$(realpath "$game/@Quillion")" ] && new=$p
  done
  [ -n "$new" ] && break
  sleep 0.1
done
[ -n "$new" ] || fail "no new instance started"
started+=("$new")
[ "$(tr '\0' ' ' < "/proc/$new/cmdline")" = "$binary " ] || fail "new instance has arguments: $(tr '\0' ' ' < "/proc/$new/cmdline")"
cmp -s "$game/Dta/Quillion/ZRK_cfgActions.hpp" <("$here/scripts/default-config") || fail "file does not hold the defaults"
[ "$(stat -c %s "$game/Dta/Quillion/ZRK_cfgActions.hpp")" = 9785 ] || fail "file size"
# The new instance loads the defaults without a box and shows its window.
wait_window Quillion >/dev/null
xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "the new instance reported an error"
echo "1 passed, 0 failed"
