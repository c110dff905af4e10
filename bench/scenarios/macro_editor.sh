#!/usr/bin/env bash
# The macro editor: one recorded event from hook relay to row and kept event
# (median and p99 against the 1 ms report period), selecting a macro of 40
# events (against one 60 Hz frame).
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_macro" ]; then
  echo "macro editor: bench_macro not built"
  exit 0
fi
QT_QPA_PLATFORM=offscreen "$bin/bench_macro"
