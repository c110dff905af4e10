#!/usr/bin/env bash
# The advanced-key editor: one pointer move of a DKS drag against the 1 ms of
# a 1000 Hz mouse (median and p99), creating the 40th key against a 60 Hz frame.
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_seniorkeys" ]; then
  echo "advanced keys: bench_seniorkeys not built"
  exit 0
fi
QT_QPA_PLATFORM=offscreen "$bin/bench_seniorkeys" 2>/dev/null
