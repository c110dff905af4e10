#!/usr/bin/env bash
# The firmware dialog's moving warning line: the application's CPU per second
# with the dialog open and the line moving (limit 2 ms/s), under Xvfb with a
# window manager when available (else offscreen, which sends nothing to a
# display server and so flatters the figure).
set -uo pipefail
bin="${VELKAN_BIN_DIR:?}/bench_firmware_tip"
[ -x "$bin" ] || { echo "firmware tip: bench_firmware_tip not built" >&2; exit 0; }
# shellcheck source=../../scripts/lib/bench-xvfb.sh
. "$(dirname "$0")/../../scripts/lib/bench-xvfb.sh"
trap bench_xvfb_stop EXIT
bench_xvfb_start --own --size 1920x1080 --wm
disp=$bench_xvfb_display
root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-fwtip.XXXXXX")
mkdir -p "$root/runtime"
chmod 700 "$root/runtime"
if [ -n "$disp" ]; then
  DISPLAY="$disp" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$root/runtime" "$bin" "${VELKAN_FWTIP_WINDOWS:-5}" 2>/dev/null
else
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/runtime" "$bin" "${VELKAN_FWTIP_WINDOWS:-5}" 2>/dev/null
fi
rm -rf "$root"
