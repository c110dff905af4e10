#!/usr/bin/env bash
# Extended key pages: gamepad hover bubbles (memory over 1000 rounds, time of
# one Enter against a 60 Hz frame) and a load of the advanced-key binding page
# against the store reads it makes.
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_extendedkeys" ]; then
  echo "extended keys: bench_extendedkeys not built"
  exit 0
fi
QT_QPA_PLATFORM=offscreen "$bin/bench_extendedkeys" 2>/dev/null
