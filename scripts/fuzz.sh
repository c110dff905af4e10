#!/usr/bin/env bash
# Builds every libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, as the tests build), then runs each one for a
# given time on a copy of its corpus (fuzz/<area>/corpus when there is one),
# so that the corpus in the tree is never changed. Crashes, leaks and time-outs
# fail the run; their inputs are kept under <build>/fuzz-artifacts/<target>/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     SECONDS per target, default 60
#
# VELKAN_FUZZ_BUILD names the build folder (default build-fuzz), VELKAN_JOBS
# the parallel build jobs.
set -uo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
secs=${1:-60}
[ $# -gt 0 ] && shift
case "$secs" in ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number"; exit 2 ;; esac

bash scripts/setup-deps.sh || { echo "fuzz.sh: dependency set-up failed"; exit 1; }

build=${VELKAN_FUZZ_BUILD:-$top/build-fuzz}
jobs=${VELKAN_JOBS:-$(nproc)}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELKAN_FUZZ=ON -DVELKAN_SANITIZE=ON -DVELKAN_TESTS=OFF >/dev/null \
  || { echo "fuzz.sh: configure failed"; exit 1; }

# Every target, with the folder it lives in (for its corpus).
declare -A area
for f in fuzz/*/CMakeLists.txt; do
  for t in $(sed -n 's/^ *velkan_add_fuzzer(\([A-Za-z0-9_]*\).*/\1/p' "$f"); do
    area[$t]=$(dirname "$f")
  done
done
if [ $# -gt 0 ]; then targets=("$@"); else mapfile -t targets < <(printf '%s\n' "${!area[@]}" | sort); fi
for t in "${targets[@]}"; do
  [ -n "${area[$t]:-}" ] || { echo "fuzz.sh: no fuzz target $t"; exit 2; }
done
if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}"; then
  # Name the targets that do not build (each one again, so its errors end the log).
  broken=()
  for t in "${targets[@]}"; do
    cmake --build "$build" -j "$jobs" --target "$t" >"$build/fuzz-build-$t.log" 2>&1 || broken+=("$t")
  done
  for t in "${broken[@]}"; do
    echo "== $t does not build:"
    grep -E 'error|undefined reference' "$build/fuzz-build-$t.log" | head -10 | sed 's/^/   /'
  done
  echo "fuzz.sh: build failed: ${broken[*]:-(see the log above)}"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/velkan-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

failed=()
for t in "${targets[@]}"; do
  corpus="$work/corpus-$t"
  mkdir -p "$corpus" "$work/artifacts-$t"
  [ -d "${area[$t]}/corpus" ] && cp -r "${area[$t]}/corpus/." "$corpus/"
  echo "== $t: $secs s on $(find "$corpus" -type f | wc -l) corpus files"
  "$build/bin/$t" -max_total_time="$secs" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts-$t/" "$corpus" >"$work/$t.log" 2>&1
  rc=$?
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$work/$t.log" | sed 's/^/   /'
  if [ $rc -ne 0 ]; then
    failed+=("$t")
    keep="$build/fuzz-artifacts/$t"
    mkdir -p "$keep"
    cp -r "$work/artifacts-$t/." "$keep/" 2>/dev/null
    cp "$work/$t.log" "$keep/"
    echo "   FAILED (exit $rc); log and inputs in $keep"
    grep -E 'ERROR|SUMMARY|runtime error' "$work/$t.log" | head -5 | sed 's/^/   /'
  else
    echo "   clean"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}"
  exit 1
fi
echo "fuzz.sh: all ${#targets[@]} targets ran clean for $secs s each"
