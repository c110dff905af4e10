#!/usr/bin/env bash
# Opening the magnetic test keyboard from its device card against velkan-kbsim:
# median time to "opened" against the floor of the 250 ms selection wait plus
# 2 ms per key query.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_open_keyboard" ]; then
  root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-open.XXXXXX")
  mkdir -p "$root/config" "$root/data" "$root/runtime"
  chmod 700 "$root/runtime"
  HOME="$root" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
    VELKAN_PHASE_LOG=1 QT_QPA_PLATFORM=offscreen "$bin/bench_open_keyboard" "${VELKAN_OPEN_RUNS:-5}" \
    2>"$root/phases.log"
  # The phases of the first opening by card (from the press to "opened"),
  # each with its share of the time and the peak memory by then.
  awk '$1 != "phase" { next }
       $2 == "open-clicked" && !done { on = 1; prev = $4; next }
       on && $2 ~ /^(open-|keyboard-opened)/ {
         printf "%-48s %14s %14s %8s\n", "  first opening: " $2, sprintf("+%.1f ms", $4 - prev), "", sprintf("%.1f MiB", $8 / 1024)
         prev = $4
         if ($2 == "keyboard-opened") { on = 0; done = 1 } }' "$root/phases.log"
  rm -rf "$root"
else
  echo "open keyboard: bench_open_keyboard not built"
fi
