#!/usr/bin/env bash
# The application update against a loopback FTP server: download of a 20 MiB
# version to the install question, and the GUI's longest stall during the
# start-up check.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_app_upgrade" ]; then
  VELKAN_SOURCE_DIR="$(cd "$(dirname "$0")/../.." && pwd)" "$bin/bench_app_upgrade" "${VELKAN_UPGRADE_RUNS:-3}"
else
  echo "app upgrade: bench_app_upgrade not built"
fi
