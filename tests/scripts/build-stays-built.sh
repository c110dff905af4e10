#!/usr/bin/env bash
# A second configure and build with nothing changed must build nothing: a file
# that configure rewrites with a fresh time stamp relinks the application at
# every scripts/run.sh. Runs in the build tree that the suite itself was built in.
set -uo pipefail
src=$1 bin=$2
shift 2
cmake -S "$src" -B "$bin" >/dev/null || { echo "configure failed"; exit 1; }
out=$(cmake --build "$bin" --target "$@" 2>&1) || { echo "$out"; echo "build failed"; exit 1; }
if ! grep -q "no work to do" <<<"$out"; then
  echo "$out"
  echo "FAIL: a build right after a build did work (the steps above)"
  exit 1
fi
echo "PASS: nothing rebuilt"
