#!/usr/bin/env bash
# Language switch with the main window and a keyboard open (retranslation of
# every page), against one 60 Hz frame.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_language_switch" ]; then
  QT_QPA_PLATFORM=offscreen "$bin/bench_language_switch" "${VELKAN_LANGUAGE_SWITCHES:-20}"
else
  echo "language switch: bench_language_switch not built"
fi
