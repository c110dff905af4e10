#!/usr/bin/env bash
# Lighting engine: CPU per step against the fastest key tick, and light-sync
# frames per second reaching the simulated VK87RGB against one per 30 ms tick.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_lighting" ]; then
  QT_QPA_PLATFORM=offscreen "$bin/bench_lighting" "${VELKAN_LIGHT_SECONDS:-10}"
else
  echo "light: bench_lighting not built"
fi
