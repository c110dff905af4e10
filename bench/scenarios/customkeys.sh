#!/usr/bin/env bash
# Key customisation: a saved key function against one atomic rewrite of its
# layer file; the hook's relay of an XTEST press against a plain X client
# (under an Xvfb of its own when no display is set).
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_customkeys" ]; then
  echo "key customisation: bench_customkeys not built"
  exit 0
fi
xvfb=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  disp=":$((300 + RANDOM % 400))"
  Xvfb "$disp" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$disp
  sleep 1
fi
"$bin/bench_customkeys" "${VELKAN_CUSTOMKEYS_RUNS:-51}" 2>/dev/null
[ -n "$xvfb" ] && kill "$xvfb"
exit 0
