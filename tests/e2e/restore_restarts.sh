#!/usr/bin/env bash
# Restore Defaults ends this instance and starts a new one from the same
# executable and folder, without arguments, on a file that holds the defaults.
source "$(dirname "$0")/lib.sh"
restore_through_window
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
expect_defaults
# The new instance loads the defaults without a box and shows its window.
wait_window Quillion >/dev/null
xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "the new instance reported an error"
echo "1 passed, 0 failed"
