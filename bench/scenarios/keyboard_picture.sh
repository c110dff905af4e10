#!/usr/bin/env bash
# The keyboard picture of the largest test model: loading its layout and
# building the caps (limit 20 ms), one zoom step with repaint (limit 16 ms).
bin=${VELKAN_BIN_DIR:?}
if [ ! -x "$bin/bench_keyboard" ]; then
  echo "keyboard picture: bench_keyboard not built"
  exit 0
fi
QT_QPA_PLATFORM=offscreen "$bin/bench_keyboard" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=console 2>/dev/null |
  awk '/_median/ {
    limit = ($1 ~ /LoadAndBuild/) ? 20 : 16;
    for (i = 1; i <= NF; i++) if ($i ~ /^ms=/) { split($i, a, "="); ms = a[2] }
    printf "%-48s %14s %14s %8s\n", "picture " $1, sprintf("%.2f ms", ms), limit " ms (limit)", sprintf("%.3f", ms / limit)
  }'
