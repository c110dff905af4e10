#!/usr/bin/env bash
# Onboard download of the magnetic test keyboard against velkan-kbsim.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_onboard_download" ]; then
  QT_QPA_PLATFORM=offscreen "$bin/bench_onboard_download" "${VELKAN_ONBOARD_RUNS:-5}"
else
  echo "onboard download: bench_onboard_download not built"
fi
