#!/usr/bin/env bash
# The portable release as scripts/package leaves it: the Debian package's
# files in one folder, a program that asks the system for nothing but glibc,
# libstdc++ and the GTK 3 stack, run in a minimal Debian 13 (trixie) with
# GTK 3 and no wxWidgets (tests/package/trixie-root) against this X server.
# There, unpacked in Downloads, it opens on a game's file started from the
# add-on's folder and, from the home folder, on the game in a Steam library;
# it shows the file's values (a box ticked with the keyboard and saved
# changes that one value alone), speaks the user's language from the
# catalogues beside it, and says nothing on stderr. install.sh puts a menu
# entry that desktop-file-validate accepts under ~/.local, the installed
# program finds its catalogues, and uninstall.sh leaves the home as it was.
# Needs root, for the chroot; the mounts live in a namespace of the test's.
#   portable.sh TARBALL DEB XCLOSE
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=DISPLAY,XAUTHORITY env QUILLION_CACHE="${QUILLION_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillion}" \
    bash "$0" "$@"
fi
[ -n "${QUILLION_IN_NAMESPACE:-}" ] ||
  exec env QUILLION_IN_NAMESPACE=1 unshare --mount --propagation private bash "$0" "$@"

tarball=$(realpath "$1") deb=$(realpath "$2") xclose=$(realpath "$3")
here=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$tarball" ] || fail "no $tarball: run scripts/package first"
folder=$(basename "$tarball" .tar.gz)
work=$(mktemp -d)
started=()
cleanup() {
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The same files as the Debian package, below one folder, and the scripts
# and texts of its own.
tar -C "$work" -xzf "$tarball"
files=$(cd "$work" && find "$folder" ! -type d | sort)
expected=$( (dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed "s|^\./usr/|$folder/|"
             printf "$folder/%s\n" install.sh uninstall.sh README.txt LICENSE.txt) | sort)
[ "$files" = "$expected" ] || fail "file list:"$'\n'"$(diff <(echo "$expected") <(echo "$files"))"
for script in install.sh uninstall.sh bin/quillion; do
  [ -x "$work/$folder/$script" ] || fail "$script is not executable"
done
grep -q 'wxWindows Library Licence' "$work/$folder/LICENSE.txt" || fail "LICENSE.txt lacks the notice for wxWidgets"

# What the program asks of the system: the C and C++ runtimes, GTK 3 and
# the libraries below it, no wxWidgets, no image or regex libraries; and
# no newer glibc and libstdc++ than the README promises.
binary=$work/$folder/bin/quillion
stack='c|m|stdc\+\+|gcc_s|gtk-3|gdk-3|gdk_pixbuf-2\.0|gio-2\.0|gobject-2\.0|glib-2\.0|pango-1\.0|pangocairo-1\.0|pangoft2-1\.0|cairo|cairo-gobject|atk-1\.0|fontconfig|freetype|harfbuzz|X11'
needed=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
others=$(grep -Ev "^lib($stack)\.so\.[0-9]+$" <<<"$needed" || true)
[ -z "$others" ] || fail "the program needs more than the GTK stack: $others"
for promised in GLIBC_2.34 GLIBCXX_3.4.29; do
  newest=$(readelf -V "$binary" | grep -o "${promised%_*}_[0-9.]*[0-9]" | sort -V | tail -n1)
  [ "$(printf '%s\n' "$newest" "$promised" | sort -V | tail -n1)" = "$promised" ] || fail "the program needs $newest"
done

# The system: read-only, with a home and /tmp of this run's own over it.
root=$("$here/tests/package/trixie-root")
mount --bind "$root" "$root"
mount -o remount,bind,ro "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
mount -t tmpfs tmpfs "$root/home"
mkdir "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp "$XAUTHORITY" "$root/tmp/Xauthority"
chmod 644 "$root/tmp/Xauthority"
home=/home/player
player() { chroot --userspec=player:player "$root" "$@"; }
install -d -o 1000 -g 1000 "$root$home"
player mkdir -p "$home/Downloads"
player tar -C "$home/Downloads" -xzf - <"$tarball"
unpacked=$home/Downloads/$folder

# start DIR [VARIABLE=VALUE...]: starts PROGRAM in DIR of the system as the
# player, with a desktop session's environment; sets $pid.
program=$unpacked/bin/quillion
start() {
  local dir=$1
  shift
  # A simple command, so that $! is the program itself.
  chroot --userspec=player:player "$root" /usr/bin/env -i HOME=$home USER=player LOGNAME=player SHELL=/bin/bash PATH=/usr/bin:/bin \
    LANG=C.UTF-8 DISPLAY="$DISPLAY" XAUTHORITY=/tmp/Xauthority "$@" \
    sh -c 'cd "$1" && exec "$2"' _ "$dir" "$program" 2>"$work/stderr" &
  pid=$!
  started+=("$pid")
}
source "$here/tests/e2e/windows_on_screen.sh"
keys() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" key --window "$id" --delay 100 "$@"
}
quiet() {
  [ -s "$work/stderr" ] && { cat "$work/stderr" >&2; fail "the program wrote to stderr ($1)"; }
  return 0
}
# A game in FOLDER (a path inside the system) whose file differs from the
# defaults in its rows and three boxes.
make_game() {
  player mkdir -p "$1/Dta/Quillion" "$1/@Quillion"
  "$here/scripts/default-config" |
    sed 's/^\(#define ZRK_CfgActions_rows\) 5/\1 3/; s/^\(#define ZRK_CfgActions_EngineOff_show\) 1/\1 0/;
         s/^\(#define ZRK_CfgActions_EngineOn_showWindow\) 0/\1 1/; s/^\(#define ZRK_CfgActions_Eject_show\) 1/\1 0/' |
    player tee "$1/Dta/Quillion/ZRK_cfgActions.hpp" >/dev/null
}
# values FILE: the entries of FILE, without the comments after them.
values() { sed -n 's|^\(#define [A-Za-z_]* [0-9]*\).*|\1|p' "$1"; }
# shows_values GAME: the program just started on GAME shows its file's
# values: its first box ("Auto-hover on" Show?, fourth in the Tab order)
# ticked off with the keyboard and saved changes that value alone. Then the
# window is closed, and the program ends well and quietly.
shows_values() {
  local file=$root$1/Dta/Quillion/ZRK_cfgActions.hpp main
  local expected
  expected=$(values "$file" | sed 's/^\(#define ZRK_CfgActions_AutoHover_show\) 1$/\1 0/')
  main=$(wait_window Quillion)
  sleep 0.5
  keys "$main" Tab Tab Tab Tab space shift+Tab space
  keys "$(wait_window 'Saved!')" Return
  [ "$(values "$file")" = "$expected" ] ||
    fail "the saved values are not the file's:"$'\n'"$(diff <(echo "$expected") <(values "$file"))"
  "$xclose" "$main"
  keys "$(wait_window 'Exit\?')" Return
  wait "$pid" || fail "exit status $?"
}

# Started in the home folder, it finds the game in a Steam library.
steam_game=$home/Games/SteamLibrary/steamapps/common/ArmA
make_game "$steam_game"
player mkdir -p "$home/.local/share/Steam/steamapps"
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n}\n' "$home/Games/SteamLibrary" |
  player tee "$home/.local/share/Steam/steamapps/libraryfolders.vdf" >/dev/null
start "$home"
shows_values "$steam_game"
quiet "started in the home folder"

# Started in a game's add-on folder, it works on that game.
game=$home/Games/ArmA
make_game "$game"
start "$game/@Quillion"
shows_values "$game"
quiet "started in the add-on folder"

# speaks_german: the program started on a damaged file reports it in
# German, from the catalogues beside it; in a home of its own, so that
# it leaves this one as it is.
damaged=$home/Games/Damaged
player mkdir -p "$damaged/Dta/Quillion" "$damaged/@Quillion"
printf '#define ZRK_CfgActions_rows 3\r\n' | player tee "$damaged/Dta/Quillion/ZRK_cfgActions.hpp" >/dev/null
speaks_german() {
  start "$damaged/@Quillion" LANGUAGE=de HOME=/tmp
  wait_window 'Schwerer Fehler' >/dev/null
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  quiet "$1"
}
speaks_german "unpacked, in German"

# install.sh and uninstall.sh, in a home whose ~/.local holds others' files.
player mkdir -p "$home/.local/bin" "$home/.local/share/applications"
player cp /usr/bin/true "$home/.local/bin/other-tool"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other-tool\n' |
  player tee "$home/.local/share/applications/other.desktop" >/dev/null
snapshot() {
  (cd "$root$home" && find . -printf '%p %y %m %U %l\n' | sort && find . -type f -exec md5sum {} + | sort)
}
before=$(snapshot)
out=$(player env -i HOME=$home PATH=/usr/bin:/bin sh -c "cd $home && sh $unpacked/install.sh" 2>&1) ||
  fail "install.sh: $out"
entry=$root$home/.local/share/applications/org.example.quillion.desktop
[ -f "$entry" ] || fail "install.sh put no menu entry"
out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
exec=$(sed -n 's/^Exec=//p' "$entry") icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$exec" = "$home/.local/bin/quillion" ] && [ -x "$root$exec" ] || fail "the menu entry starts $exec"
[ -f "$root$home/.local/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon $icon under ~/.local"
[ -f "$root$home/.local/share/metainfo/org.example.quillion.metainfo.xml" ] || fail "no AppStream file under ~/.local"
# The installed program, with the unpacked folder gone, finds its catalogues.
player mv "$unpacked" "$home/Downloads/moved"
program=$home/.local/bin/quillion
speaks_german "installed, in German"
player mv "$home/Downloads/moved" "$unpacked"
out=$(player env -i HOME=$home PATH=/usr/bin:/bin sh "$home/.local/share/quillion/uninstall.sh" 2>&1) ||
  fail "uninstall.sh: $out"
after=$(snapshot)
[ "$after" = "$before" ] || fail "uninstall.sh left the home changed:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
echo "1 passed, 0 failed"
