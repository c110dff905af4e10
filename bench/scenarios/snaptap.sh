#!/usr/bin/env bash
# The SnapTap editor against velkan-kbsim: opening to the switch showing the
# keyboard's status, and "Save to device" to its result (with the GUI thread's
# CPU time in the pause before the request).
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_snaptap" ]; then
  root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-snaptap.XXXXXX")
  mkdir -p "$root/config" "$root/data" "$root/runtime"
  chmod 700 "$root/runtime"
  HOME="$root" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
    QT_QPA_PLATFORM=offscreen "$bin/bench_snaptap" "${VELKAN_SNAPTAP_RUNS:-5}"
  rm -rf "$root"
else
  echo "SnapTap: bench_snaptap not built"
fi
