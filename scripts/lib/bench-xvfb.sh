# An X server for a benchmark that needs one. Sourced.
#
# bench_xvfb_start: when no DISPLAY is set and Xvfb is there, starts one on a
# display it picks itself and exports DISPLAY; bench_xvfb_stop ends it.
bench_xvfb_pid=""
bench_xvfb_start() {
  [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null || return 0
  local numfile
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  bench_xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$numfile" ] && break; sleep 0.1; done
  [ -s "$numfile" ] && export DISPLAY=":$(head -n1 "$numfile")"
  rm -f "$numfile"
}
bench_xvfb_stop() {
  [ -n "$bench_xvfb_pid" ] && kill "$bench_xvfb_pid" 2>/dev/null
  bench_xvfb_pid=""
}
