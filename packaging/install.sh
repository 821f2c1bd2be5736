#!/bin/sh
# Installs Quillion for the current user under ~/.local, without root: the
# program in bin, its menu entry, icons, AppStream data and manual page,
# and its catalogues in share/locale, where the program looks beside its bin.
# What it makes is listed in ~/.local/share/quillion/installed, from which
# uninstall.sh (also put there) removes exactly that again.
#   ./install.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dest=$HOME/.local
record=$dest/share/quillion/installed

# An earlier install goes first, so that the list is this one's alone.
if [ -f "$record" ]; then
  sh "$here/uninstall.sh" >/dev/null
fi

made=$(mktemp)
trap 'rm -f "$made"' EXIT
# make_dir DIR: makes DIR and the parents it lacks, noting each it made.
make_dir() {
  [ -d "$1" ] && return 0
  make_dir "$(dirname "$1")"
  mkdir "$1"
  echo "d $1" >>"$made"
}
# put SOURCE TARGET MODE
put() {
  make_dir "$(dirname "$2")"
  cp "$1" "$2"
  chmod "$3" "$2"
  echo "f $2" >>"$made"
}

put "$here/bin/quillion" "$dest/bin/quillion" 755
(cd "$here" && find share/icons share/metainfo share/locale share/man -type f) | while read -r file; do
  put "$here/$file" "$dest/$file" 644
done
# Menus start the entry's program without the user's PATH, which often
# lacks ~/.local/bin: name it by its full path, quoted as the entry format
# asks where the path has blanks or quotes.
program=$dest/bin/quillion
case $program in
  *[!A-Za-z0-9/._+-]*)
    program=$(printf '%s' "$program" | sed 's/[\\"`$]/\\\\&/g; s/%/%%/g; s/.*/"&"/') ;;
esac
entry=share/applications/org.example.quillion.desktop
make_dir "$(dirname "$dest/$entry")"
sed "s|^Exec=quillion\$|Exec=$(printf '%s' "$program" | sed 's/[|&\\]/\\&/g')|" \
  "$here/$entry" >"$dest/$entry"
echo "f $dest/$entry" >>"$made"
put "$here/uninstall.sh" "$dest/share/quillion/uninstall.sh" 755
make_dir "$(dirname "$record")"
echo "f $record" >>"$made"
cp "$made" "$record"
echo "Quillion is installed: $dest/bin/quillion, and in the desktop's menu among the games."
echo "To remove it: $dest/share/quillion/uninstall.sh"
