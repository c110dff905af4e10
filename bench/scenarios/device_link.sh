#!/usr/bin/env bash
# The device link against velkan-kbsim with default pacing: key echo latency,
# commands per second through one worker, CPU and wake-ups of an idle keyboard.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_device_link" ]; then
  "$bin/bench_device_link" "${VELKAN_LINK_SAMPLES:-200}"
else
  echo "device link: bench_device_link not built"
fi
if [ -x "$bin/bench_device_reports" ]; then
  "$bin/bench_device_reports" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=console 2>/dev/null | awk '/_median/ {printf "%-48s %14s %14s %8s\n", "link " $1, $2 " " $3, "1 ms (bus)", sprintf("%.5f", ($3=="ns"?$2/1e6:$2/1e3))}'
fi
