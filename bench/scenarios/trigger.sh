#!/usr/bin/env bash
# The trigger tab against velkan-kbsim: gauge release to the apply report at
# the simulator (one key), the GUI-thread time of an apply to every key, and
# the gauge's paint at 201 segments.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_trigger" ]; then
  root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-trigger.XXXXXX")
  mkdir -p "$root/config" "$root/data" "$root/runtime"
  chmod 700 "$root/runtime"
  HOME="$root" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
    QT_QPA_PLATFORM=offscreen "$bin/bench_trigger" "${VELKAN_TRIGGER_RUNS:-30}"
  rm -rf "$root"
else
  echo "trigger: bench_trigger not built"
fi
