#!/usr/bin/env bash
# Started outside the game with the game's folder, where the game's data
# folder is a link to another disk (linked) or spelt in capitals (upper):
# the program reads and saves the very file the game opens, and makes
# nothing anywhere else.
#   found_data_folder.sh QUILLION[.exe] XCLOSE linked|upper
source "$(dirname "$0")/lib.sh"
case=$3
# The default file with three menu rows: shown when read, and rewritten
# (without the comments of the defaults) when saved.
config=$("$here/scripts/default-config" | sed 's/^#define ZRK_CfgActions_rows 5/#define ZRK_CfgActions_rows 3/')
the_game="$game/ArmA"
started_outside_with "$the_game"
rm -rf "$game/Dta" "$game/@Quillion"
if [ "$case" = linked ]; then
  mkdir -p "$the_game" "$game/other disk/data/Quillion"
  printf 'MZ' > "$the_game/arma.exe"
  printf '%s' "$config" > "$game/other disk/data/Quillion/ZRK_cfgActions.hpp"
  ln -s "../other disk/data" "$the_game/Dta"
  file="$game/other disk/data/Quillion/ZRK_cfgActions.hpp"
else
  mkdir -p "$the_game/DTA/Quillion"
  printf 'MZ' > "$the_game/ARMA.EXE"
  printf '%s' "$config" > "$the_game/DTA/Quillion/ZRK_cfgActions.hpp"
  file="$the_game/DTA/Quillion/ZRK_cfgActions.hpp"
fi
listing() { (cd "$game" && find . -path ./home -prune -o ! -name stderr -print | LC_ALL=C sort); }
before=$(listing)
original=$(md5sum < "$file")

start_program
main=$(wait_window Quillion)
sleep 0.5
xdotool search --onlyvisible --name '^Fatal Error$' >/dev/null 2>&1 && fail "the file could not be read"
# "Save!" sits at (503, 17), 65 x 22, in the client area.
xdotool mousemove --window "$main" 535 28 click 1
press_return 'Saved!'
[ "$(md5sum < "$file")" != "$original" ] || fail "the game's file was not saved"
grep -q $'^#define ZRK_CfgActions_rows 3\r$' "$file" || fail "the rows were not kept"
[ "$(listing)" = "$before" ] || fail "something was made: $(diff <(echo "$before") <(listing) | grep '^>')"
kill "$pid" 2>/dev/null || true
echo "1 passed, 0 failed"
