#!/usr/bin/env bash
# The macro editor: one recorded event from hook relay to painted row (median
# and p99 against the 1 ms report period), selecting a macro of 40 events
# (against one 60 Hz frame), the longest GUI stall while a macro of 10,000
# events is selected or imported (against 100 ms), and the error of recorded
# delays while the GUI thread is busy (against 2 ms; XTEST and the X11 hooks,
# under an Xvfb of its own, on a display it picks itself, when none is set).
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_macro" ]; then
  echo "macro editor: bench_macro not built"
  exit 0
fi
# shellcheck source=../../scripts/lib/bench-xvfb.sh
. "$(dirname "$0")/../../scripts/lib/bench-xvfb.sh"
bench_xvfb_start
root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-macro.XXXXXX")
mkdir -p "$root/config" "$root/data" "$root/runtime"
chmod 700 "$root/runtime"
HOME="$root" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
  QT_QPA_PLATFORM=offscreen "$bin/bench_macro" 2>/dev/null
rm -rf "$root"
bench_xvfb_stop
exit 0
