#!/usr/bin/env bash
# The lighting tab against velkan-kbsim: "light change" (swatch press to the
# 0x06 at the keyboard), "custom upload" (check box to the closing 0x06), and
# the longest GUI stall of keyboard switches while light sync runs.
bin=${VELKAN_BIN_DIR:?}
# Runs a benchmark program with a home and XDG folders of its own.
run_alone() {
  local root
  root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-lights.XXXXXX")
  mkdir -p "$root/config" "$root/data" "$root/runtime"
  chmod 700 "$root/runtime"
  HOME="$root" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
    QT_QPA_PLATFORM=offscreen "$@"
  rm -rf "$root"
}
if [ -x "$bin/bench_lights" ]; then
  run_alone "$bin/bench_lights" "${VELKAN_LIGHTS_RUNS:-50}"
else
  echo "lights: bench_lights not built"
fi
if [ -x "$bin/bench_lights_switch" ]; then
  run_alone "$bin/bench_lights_switch" "${VELKAN_LIGHTS_SWITCH_RUNS:-3}"
else
  echo "lights: bench_lights_switch not built"
fi
