#!/usr/bin/env bash
# Key customisation: a saved key function against one atomic rewrite of its
# layer file; the hook's relay of an XTEST press against a plain X client
# (under an Xvfb of its own, on a display it picks itself, when none is set).
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_customkeys" ]; then
  echo "key customisation: bench_customkeys not built"
  exit 0
fi
xvfb=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$numfile" ] && break; sleep 0.1; done
  [ -s "$numfile" ] && export DISPLAY=":$(head -n1 "$numfile")"
  rm -f "$numfile"
fi
"$bin/bench_customkeys" "${VELKAN_CUSTOMKEYS_RUNS:-51}" 2>/dev/null
[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
exit 0
