#!/usr/bin/env bash
# The lighting tab against velkan-kbsim: "light change" (swatch press to the
# 0x06 at the keyboard) and "custom upload" (check box to the closing 0x06).
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_lights" ]; then
  root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-lights.XXXXXX")
  mkdir -p "$root/config" "$root/data" "$root/runtime"
  chmod 700 "$root/runtime"
  HOME="$root" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
    QT_QPA_PLATFORM=offscreen "$bin/bench_lights" "${VELKAN_LIGHTS_RUNS:-50}"
  rm -rf "$root"
else
  echo "lights: bench_lights not built"
fi
