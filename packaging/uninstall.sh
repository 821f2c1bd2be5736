#!/bin/sh
# Removes what install.sh put under ~/.local, as its list names it: the
# files, then the folders it made, where nothing else has come into them.
#   ./uninstall.sh   (or ~/.local/share/quillion/uninstall.sh)
set -eu
record=$HOME/.local/share/quillion/installed
if [ ! -f "$record" ]; then
  echo "Quillion is not installed under $HOME/.local."
  exit 0
fi
list=$(cat "$record")
printf '%s\n' "$list" | while read -r kind path; do
  [ "$kind" = f ] && rm -f "$path"
  :
done
# Deepest first: the list has each folder after the one it is in.
printf '%s\n' "$list" | sed -n 's/^d //p' | sort -r | while read -r path; do
  rmdir "$path" 2>/dev/null || true
done
echo "Quillion is removed."
