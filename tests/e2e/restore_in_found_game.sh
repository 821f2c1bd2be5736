#!/usr/bin/env bash
# Started outside the game with the game's folder, the program works on the
# game's file; Restore Defaults writes it there, nothing beside the folder
# it was started in, and the new instance comes back to the same game.
#   restore_in_found_game.sh QUILLION[.exe] XCLOSE
source "$(dirname "$0")/lib.sh"
# The game is remembered in a home of the test's own (see lib.sh).
started_outside_with "$game"
restore_through_window
expect_restarted
[ -z "$(ls -A "$game/started here")" ] || fail "something was made where it started: $(ls -A "$game/started here")"
[ ! -e "$game/Dta/Quillion/Dta" ] && [ ! -e "$game/Dta/Dta" ] || fail "a Dta folder inside the game's Dta"
# The new instance was given the game's folder.
last=$(tr '\0' '\n' < "/proc/$newpid/cmdline" | grep . | tail -n1)
[ "$last" = "${start_args[0]}" ] || fail "new instance started with: $(tr '\0' ' ' < "/proc/$newpid/cmdline")"
echo "1 passed, 0 failed"
