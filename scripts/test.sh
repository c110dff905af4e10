#!/usr/bin/env bash
# Set-up, a build with AddressSanitizer and UndefinedBehaviorSanitizer, the
# services the tests need, then every test through CTest, ending with CTest's
# summary. Exits non-zero when anything fails (also when no test was found).
# VELKAN_CTEST_ARGS passes extra arguments to ctest (for example "-L unit").
# VELKAN_TEST_SANITIZE=OFF builds and runs the same suite as a Release build
# without sanitizers (in build-release-tests), which shows a test that passes
# only under the sanitizers; .ci/run does both.
set -uo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

bash scripts/setup-deps.sh || { echo "test.sh: dependency set-up failed"; exit 1; }

sanitize=${VELKAN_TEST_SANITIZE:-ON}
if [ "$sanitize" = OFF ]; then
  build=${VELKAN_TEST_BUILD:-$top/build-release-tests}
  buildtype=Release
else
  build=${VELKAN_TEST_BUILD:-$top/build-asan}
  buildtype=Debug
fi
jobs=${VELKAN_TEST_JOBS:-${VELKAN_JOBS:-$(nproc)}}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$buildtype -DVELKAN_SANITIZE=$sanitize -DVELKAN_TESTS=ON \
  || { echo "test.sh: configure failed"; exit 1; }
cmake --build "$build" -j "$jobs" || { echo "test.sh: build failed"; exit 1; }

# Services. Everything started here is stopped on exit.
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

# An X server for the x11-labelled tests, on a display nobody else uses.
disp=""
for _ in $(seq 20); do
  n=$(( 90 + RANDOM % 400 ))
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { disp=":$n"; break; }
done
[ -n "$disp" ] || { echo "test.sh: no free X display"; exit 1; }
Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$disp
ready=0
for _ in $(seq 100); do
  if xdpyinfo -display "$disp" >/dev/null 2>&1; then ready=1; break; fi
  sleep 0.1
done
[ "$ready" = 1 ] || { echo "test.sh: Xvfb did not start on $disp"; exit 1; }

# More services (PulseAudio null sink, FTP on loopback) are started by
# scripts/test-services.d/*.sh when present; each appends what it starts to pids.
if [ -d scripts/test-services.d ]; then
  for s in scripts/test-services.d/*.sh; do
    [ -e "$s" ] || continue
    # shellcheck disable=SC1090
    . "$s"
  done
fi

cd "$build"
# A test that fails runs once more (the summary still shows its first failure
# in the output): on a loaded machine a timing-sensitive one may lose a race
# that its second run shows was load, not a fault. A fault fails both runs.
# The rerun must not hide an intermittent fault: every test that passed only on
# its second run is named at the end, from CTest's own log of this run.
ctest_log=$build/Testing/Temporary/velkan-ctest-output.log
rm -f "$ctest_log"
# shellcheck disable=SC2086
ctest --output-on-failure --no-tests=error --repeat until-pass:2 -j "$jobs" --output-log "$ctest_log" \
  ${VELKAN_CTEST_ARGS:-}
rc=$?
echo
if [ -f "$ctest_log" ]; then
  second=$(bash "$top/scripts/ctest-second-runs.sh" "$ctest_log")
  if [ -n "$second" ]; then
    echo "Passed only on their second run (an intermittent fault; the first run's output is above):"
    printf '  %s\n' $second
  else
    echo "No test needed a second run."
  fi
else
  echo "test.sh: no CTest log at $ctest_log; cannot tell which tests needed a second run"
fi
exit $rc
