#!/usr/bin/env bash
# Whole-process benchmarks. Prints a table of figures, each with its ratio to
# the baseline or limit that it names. Reports only; never fails on a time.
set -uo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
bash scripts/setup-deps.sh
build=${VELKAN_BENCH_BUILD:-$top/build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKAN_BENCH=ON -DVELKAN_TESTS=OFF >/dev/null
cmake --build "$build" -j "${VELKAN_JOBS:-$(nproc)}"
export VELKAN_BIN_DIR="$build/bin"
printf '%-48s %14s %14s %8s\n' "scenario" "figure" "baseline" "ratio"
for s in bench/scenarios/*.sh; do
  [ -e "$s" ] || continue
  bash "$s"
done
