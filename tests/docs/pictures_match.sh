#!/usr/bin/env bash
# The pictures in docs/ are what the program draws now: each is made again
# as scripts/pictures makes it and compared with the one in docs/, pixel by
# pixel, with room for antialiasing (a colour a quarter off, a few pixels).
# One that differs is named, with the command that makes it again.
#   pictures_match.sh ROOT linux|windows
set -euo pipefail
root=$1
which=$2
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$root/scripts/pictures" --built "--$which" --into "$made" >/dev/null
passed=0
failed=0
for picture in "$made"/*.png; do
  name=$(basename "$picture")
  kept="$root/docs/$name"
  why=""
  if [ ! -f "$kept" ]; then
    why="is missing"
  elif [ "$(identify -format %wx%h "$kept")" != "$(identify -format %wx%h "$picture")" ]; then
    why="is $(identify -format %wx%h "$kept"), the program now draws $(identify -format %wx%h "$picture")"
  else
    differing=$(compare -metric AE -fuzz 25% "$kept" "$picture" null: 2>&1 || true)
    [ "${differing%.*}" -le 16 ] 2>/dev/null || why="differs from what the program draws in $differing pixels"
  fi
  if [ -n "$why" ]; then
    echo "FAIL: docs/$name $why; make it again with: scripts/pictures $name" >&2
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
