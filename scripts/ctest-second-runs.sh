#!/usr/bin/env bash
# Names, one a line and sorted, the tests that passed only on their second run
# in a CTest output log (ctest --repeat until-pass:2 --output-log LOG): a
# result line that failed for a test, then one that passed for it.
set -u
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 CTEST_OUTPUT_LOG" >&2; exit 2; }
awk '
  match($0, /Test +#[0-9]+: [^ ]+ /) {
    name = substr($0, RSTART, RLENGTH)
    sub(/^Test +#[0-9]+: /, "", name)
    sub(/ $/, "", name)
    rest = substr($0, RSTART + RLENGTH)
    if (rest ~ /^\.* +Passed/) { if (name in failed) again[name] = 1 }
    else if (rest ~ /^\.* *\*\*\*/) failed[name] = 1
  }
  END { for (n in again) print n }' "$1" | sort
