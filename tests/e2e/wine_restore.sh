#!/usr/bin/env bash
# Under Wine, Restore Defaults writes the default file and the program
# starts anew, from the same folder (it then loads the file without a box).
source "$(dirname "$0")/lib.sh"
printf '#define ZRK_CfgActions_rows 3\r\n' > "$game/Dta/Quillion/ZRK_cfgActions.hpp"
start_program
press_return 'Fatal Error'
main=$(wait_window Quillion)
sleep 0.5
xdotool mousemove --window "$main" 438 28 click 1
press_return 'Restore Defaults'
press_return 'Done!'
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Quillion$' 2>/dev/null | grep -qx "$main" || break
  sleep 0.1
done
new=$(wait_window Quillion)
[ "$new" != "$main" ] || fail "the old window is still there"
[ "$(stat -c %s "$game/Dta/Quillion/ZRK_cfgActions.hpp")" = 9785 ] || fail "file size"
cmp -s "$game/Dta/Quillion/ZRK_cfgActions.hpp" <("$here/scripts/default-config") || fail "not the defaults"
sleep 1
xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "the new instance reported an error"
newpid=$(xdotool getwindowpid "$new")
started+=("$newpid")
args=$(tr '\0' '\n' < "/proc/$newpid/cmdline" | grep -c . || true)
[ "$(tr '\0' '\n' < "/proc/$newpid/cmdline" | tail -n1)" != "" ] &&
  tr '\0' '\n' < "/proc/$newpid/cmdline" | tail -n1 | grep -qi 'quillion.exe$' ||
  fail "new instance started with arguments: $(tr '\0' ' ' < "/proc/$newpid/cmdline")"
echo "1 passed, 0 failed (${args} words on the new command line)"
