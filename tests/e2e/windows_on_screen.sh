# wait_window NAME: prints the id of the visible window titled NAME (a
# regular expression), or fails the test (the caller's `fail`) after 15 s.
wait_window() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window '$1'"
}
