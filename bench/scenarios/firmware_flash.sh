#!/usr/bin/env bash
# "firmware flash": the SDK writes a 0x40000 image through the simulated
# bootloader at one report per millisecond; the floor is 4684 ms.
set -uo pipefail
bin="${VELKAN_BIN_DIR:?}/bench_firmware"
[ -x "$bin" ] || { echo "firmware: bench_firmware not built" >&2; exit 0; }
"$bin" 2>/dev/null || true
click="${VELKAN_BIN_DIR}/bench_firmware_click"
[ -x "$click" ] && "$click" 2>/dev/null | grep '^firmware' || true
