# An X server for a benchmark that needs one. Sourced.
#
# bench_xvfb_start [--own] [--size WxH] [--wm]: starts Xvfb on a display it
# picks itself and exports DISPLAY; bench_xvfb_stop ends it (and the window
# manager). Without --own only when no DISPLAY is set (the one set is used);
# with --own always, for a figure that must not be taken on the user's desktop.
# --size sets the screen (default 1280x800); --wm runs openbox on it, when
# installed. Afterwards bench_xvfb_display is the display started ("" when
# none) and bench_xvfb_wm is 1 when the window manager runs.
bench_xvfb_pid=""
bench_xvfb_wm_pid=""
bench_xvfb_display=""
bench_xvfb_wm=0
bench_xvfb_start() {
  local own=0 size=1280x800 wm=0 numfile
  while [ $# -gt 0 ]; do
    case "$1" in
      --own) own=1 ;;
      --size) size=$2; shift ;;
      --wm) wm=1 ;;
    esac
    shift
  done
  if [ "$own" = 0 ] && [ -n "${DISPLAY:-}" ]; then return 0; fi
  command -v Xvfb >/dev/null || return 0
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  bench_xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$numfile" ] && break; sleep 0.1; done
  [ -s "$numfile" ] && bench_xvfb_display=":$(head -n1 "$numfile")"
  rm -f "$numfile"
  [ -n "$bench_xvfb_display" ] || return 0
  export DISPLAY="$bench_xvfb_display"
  if [ "$wm" = 1 ] && command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    bench_xvfb_wm_pid=$!
    bench_xvfb_wm=1
    sleep 0.5
  fi
}
bench_xvfb_stop() {
  [ -n "$bench_xvfb_wm_pid" ] && kill "$bench_xvfb_wm_pid" 2>/dev/null
  [ -n "$bench_xvfb_pid" ] && kill "$bench_xvfb_pid" 2>/dev/null
  bench_xvfb_wm_pid=""
  bench_xvfb_pid=""
  bench_xvfb_display=""
  bench_xvfb_wm=0
}
