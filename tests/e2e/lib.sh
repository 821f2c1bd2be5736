# Helpers for tests that drive the real program in the X server of $DISPLAY.
set -euo pipefail

binary=$(realpath "$1")
xclose=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

game=$(mktemp -d)
started=()
runner=()
cleanup() {
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
  [ ${#runner[@]} -eq 0 ] || wineserver -k 2>/dev/null || true
  rm -rf "$game"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$game/Dta/Quillion" "$game/@Quillion"
"$here/scripts/default-config" > "$game/Dta/Quillion/ZRK_cfgActions.hpp"

# A Windows build runs under Wine, in a prefix of its own.
if [[ "$binary" == *.exe ]]; then
  runner=(wine)
  export WINEPREFIX=${WINEPREFIX:-$(dirname "$binary")/wine-prefix} WINEDEBUG=-all
fi

# start_program: runs the program in the add-on folder, or in $start_dir
# with the arguments in $start_args; sets $pid.
start_dir=""
start_args=()
start_program() {
  (cd "${start_dir:-$game/@Quillion}" && exec "${runner[@]}" "$binary" "${start_args[@]}") 2>"$game/stderr" &
  pid=$!
  started+=("$pid")
}

source "$(dirname "${BASH_SOURCE[0]}")/windows_on_screen.sh"

# started_outside_with GAME: the next start_program starts in a folder of
# its own outside the game ("$game/started here"), with a home of its own,
# and gives GAME's folder as its argument, spelt as its system spells it.
started_outside_with() {
  export HOME="$game/home"
  mkdir -p "$HOME" "$game/started here"
  start_dir="$game/started here"
  if [ ${#runner[@]} -gt 0 ]; then
    start_args=("$(winepath -w "$1")")
  else
    start_args=("$1")
  fi
}

# press_return NAME: answers the box titled NAME with its default button.
press_return() {
  local id
  id=$(wait_window "$1")
  sleep 0.3
  xdotool windowfocus --sync "$id" key --window "$id" Return
}

# wait_gone PID: waits until the process has ended.
wait_gone() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  fail "process $1 still runs"
}

# restore_through_window: starts the program on a damaged file, answers the
# report, clicks "Restore Defaults" and confirms both boxes; sets $main to
# the old window and $mainpid to the process that owns it, and leaves $pid
# as the old process.
restore_through_window() {
  printf '#define ZRK_CfgActions_rows 3\r\n' > "$game/Dta/Quillion/ZRK_cfgActions.hpp"
  start_program
  press_return 'Fatal Error'
  main=$(wait_window Quillion)
  mainpid=$(xdotool getwindowpid "$main")
  sleep 0.5
  # "Restore Defaults" sits at (391, 17), 95 x 22, in the client area.
  xdotool mousemove --window "$main" 438 28 click 1
  press_return 'Restore Defaults'
  press_return 'Done!'
}

# expect_restarted: after restore_through_window, the old process ends and
# a new one opens its window on the default file, reporting nothing; sets
# $newpid. Told apart by process, not by window: once the old program has
# left the X server, the new one's first window can get the very same id.
expect_restarted() {
  wait_gone "$mainpid"
  local new
  new=$(wait_window Quillion)
  newpid=$(xdotool getwindowpid "$new")
  started+=("$newpid")
  [ "$newpid" != "$mainpid" ] || fail "the old window is still there"
  expect_defaults
  sleep 1
  xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "the new instance reported an error"
  return 0
}

# expect_defaults: the file holds exactly the default text.
expect_defaults() {
  [ "$(stat -c %s "$game/Dta/Quillion/ZRK_cfgActions.hpp")" = 9785 ] || fail "file size"
  cmp -s "$game/Dta/Quillion/ZRK_cfgActions.hpp" <("$here/scripts/default-config") || fail "not the defaults"
}
