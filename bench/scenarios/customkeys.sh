#!/usr/bin/env bash
# Key customisation: a saved key function against one atomic rewrite of its
# layer file; the hook's relay of an XTEST press against a plain X client
# (under an Xvfb of its own, on a display it picks itself, when none is set).
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_customkeys" ]; then
  echo "key customisation: bench_customkeys not built"
  exit 0
fi
# shellcheck source=../../scripts/lib/bench-xvfb.sh
. "$(dirname "$0")/../../scripts/lib/bench-xvfb.sh"
bench_xvfb_start
"$bin/bench_customkeys" "${VELKAN_CUSTOMKEYS_RUNS:-51}" 2>/dev/null
bench_xvfb_stop
exit 0
