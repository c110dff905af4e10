#!/usr/bin/env bash
# Set-up, a build with AddressSanitizer and UndefinedBehaviorSanitizer, the
# services the tests need, then every test through CTest.
set -uo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

bash scripts/setup-deps.sh || { echo "test.sh: dependency set-up failed"; exit 1; }

build=${VELKAN_TEST_BUILD:-$top/build-asan}
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKAN_SANITIZE=ON -DVELKAN_TESTS=ON \
  || { echo "test.sh: configure failed"; exit 1; }
cmake --build "$build" -j "$jobs" || { echo "test.sh: build failed"; exit 1; }

# Services. Everything started here is stopped on exit.
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

# An X server for the x11-labelled tests.
disp=:$(( 90 + RANDOM % 400 ))
Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$disp
for _ in $(seq 50); do xdpyinfo -display "$disp" >/dev/null 2>&1 && break; sleep 0.1; done

# More services (PulseAudio null sink, FTP on loopback) are started by
# scripts/test-services.d/*.sh when present; each prints the pid to stop.
if [ -d scripts/test-services.d ]; then
  for s in scripts/test-services.d/*.sh; do
    [ -e "$s" ] || continue
    # shellcheck disable=SC1090
    . "$s"
  done
fi

cd "$build"
ctest --output-on-failure -j "$jobs" ${VELKAN_CTEST_ARGS:-}
rc=$?
exit $rc
