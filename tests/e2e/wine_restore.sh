#!/usr/bin/env bash
# Under Wine, Restore Defaults writes the default file and the program
# starts anew, from the same folder (it then loads the file without a box).
#   wine_restore.sh QUILLION_EXE XCLOSE [FOLDER]
# With FOLDER the executable is first copied into a folder of that name, to
# show that a name outside the ANSI code page does not stop the restart.
source "$(dirname "$0")/lib.sh"
if [ -n "${3:-}" ]; then
  mkdir -p "$game/$3"
  cp "$binary" "$game/$3/"
  binary="$game/$3/$(basename "$binary")"
fi
restore_through_window
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Quillion$' 2>/dev/null | grep -qx "$main" || break
  sleep 0.1
done
new=$(wait_window Quillion)
[ "$new" != "$main" ] || fail "the old window is still there"
expect_defaults
sleep 1
xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "the new instance reported an error"
newpid=$(xdotool getwindowpid "$new")
started+=("$newpid")
# Wine shows the Windows command line; nothing may follow the program.
last=$(tr '\0' '\n' < "/proc/$newpid/cmdline" | grep . | tail -n1)
[[ "$last" == *[Qq]uillion.exe ]] || fail "new instance started with arguments: $(tr '\0' ' ' < "/proc/$newpid/cmdline")"
echo "1 passed, 0 failed"
