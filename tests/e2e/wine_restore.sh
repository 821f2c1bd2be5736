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
# Told apart by process, not by window: once the old program has left the X
# server, the new one's first window can get the very same id.
wait_gone "$mainpid"
new=$(wait_window Quillion)
newpid=$(xdotool getwindowpid "$new")
started+=("$newpid")
[ "$newpid" != "$mainpid" ] || fail "the old window is still there"
expect_defaults
sleep 1
xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "the new instance reported an error"
# Wine shows the Windows command line; nothing may follow the program.
last=$(tr '\0' '\n' < "/proc/$newpid/cmdline" | grep . | tail -n1)
[[ "$last" == *[Qq]uillion.exe ]] || fail "new instance started with arguments: $(tr '\0' ' ' < "/proc/$newpid/cmdline")"
echo "1 passed, 0 failed"
