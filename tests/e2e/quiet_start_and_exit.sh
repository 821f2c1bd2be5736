#!/usr/bin/env bash
# From start to "Exit?" answered Yes, the program prints nothing to stderr.
source "$(dirname "$0")/lib.sh"
start_program
main=$(wait_window Quillion)
sleep 0.5
"$xclose" "$main"
press_return 'Exit\?'
wait_pid=$pid
wait_gone "$wait_pid"
wait "$wait_pid" || fail "exit status $?"
[ -s "$game/stderr" ] && { cat "$game/stderr" >&2; fail "the program wrote to stderr"; }
echo "1 passed, 0 failed"
