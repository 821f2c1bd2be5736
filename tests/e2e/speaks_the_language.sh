#!/usr/bin/env bash
# The program as built speaks the language the system asks for, from the
# catalogues it finds by itself (beside it, or inside quillion.exe), and
# in English where the system asks for English: the box of a damaged file
# comes up under the caption of its language, and nothing goes to stderr.
source "$(dirname "$0")/lib.sh"
printf '#define ZRK_CfgActions_rows 3\r\n' > "$game/Dta/Quillion/ZRK_cfgActions.hpp"
if [ ${#runner[@]} -gt 0 ]; then
  # Wine takes the user's language from the locale of LC_ALL, which must
  # exist: one of our own, made for this run.
  export LOCPATH="$game/locales"
  mkdir -p "$LOCPATH"
  localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8" 2>/dev/null || fail "cannot make the locale de_DE.UTF-8"
  german=(LC_ALL=de_DE.UTF-8)
else
  german=(LANGUAGE=de LC_ALL=C.UTF-8)
fi
for language in german english; do
  if [ $language = german ]; then
    settings=("${german[@]}") caption='Schwerer Fehler'
  else
    settings=(LC_ALL=C) caption='Fatal Error'
  fi
  (export "${settings[@]}"; start_program; echo "$pid" > "$game/pid")
  pid=$(cat "$game/pid")
  started+=("$pid")
  wait_window "$caption" >/dev/null
  kill "$pid"
  wait_gone "$pid"
  [ -s "$game/stderr" ] && { cat "$game/stderr" >&2; fail "the program wrote to stderr in $language"; }
done
echo "1 passed, 0 failed"
