#!/usr/bin/env bash
# The firmware dialog's moving warning line: the application's CPU per second
# with the dialog open and the line moving (limit 2 ms/s), under Xvfb with a
# window manager when available (else offscreen, which sends nothing to a
# display server and so flatters the figure).
set -uo pipefail
bin="${VELKAN_BIN_DIR:?}/bench_firmware_tip"
[ -x "$bin" ] || { echo "firmware tip: bench_firmware_tip not built" >&2; exit 0; }
xpid=""
wmpid=""
trap '[ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null; [ -n "$xpid" ] && kill "$xpid" 2>/dev/null' EXIT
disp=""
if command -v Xvfb >/dev/null; then
  for _ in $(seq 20); do
    n=$(( 500 + RANDOM % 400 ))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { disp=":$n"; break; }
  done
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-fwtip.XXXXXX")
mkdir -p "$root/runtime"
chmod 700 "$root/runtime"
if [ -n "$disp" ]; then
  Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do xdpyinfo -display "$disp" >/dev/null 2>&1 && break; sleep 0.1; done
  if command -v openbox >/dev/null; then
    DISPLAY="$disp" openbox >/dev/null 2>&1 &
    wmpid=$!
    sleep 0.5
  fi
  DISPLAY="$disp" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$root/runtime" "$bin" "${VELKAN_FWTIP_WINDOWS:-5}" 2>/dev/null
else
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/runtime" "$bin" "${VELKAN_FWTIP_WINDOWS:-5}" 2>/dev/null
fi
rm -rf "$root"
