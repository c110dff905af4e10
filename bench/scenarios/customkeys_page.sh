#!/usr/bin/env bash
# The key-customisation tab: creating and theming it in a fresh widget tree
# (what the first opening of a keyboard pays for it), and its first paint,
# against one 60 Hz frame.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_customkeys_page" ]; then
  root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-bench-ckpage.XXXXXX")
  mkdir -p "$root/config" "$root/data" "$root/runtime"
  chmod 700 "$root/runtime"
  HOME="$root" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
    QT_QPA_PLATFORM=offscreen "$bin/bench_customkeys_page" "${VELKAN_CUSTOMKEYS_PAGE_RUNS:-21}" 2>/dev/null
  rm -rf "$root"
else
  echo "custom keys page: bench_customkeys_page not built"
fi
