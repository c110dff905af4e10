#!/usr/bin/env bash
# Set-up, a release build, then the application. The keyboard simulator is
# started first with the default test keyboards, so that a keyboard is there
# even without hardware; a real keyboard is used as well when present (see the
# udev rule in packaging/). Arguments are passed to the application.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
bash scripts/setup-deps.sh
build=${VELKAN_RUN_BUILD:-$top/build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKAN_TESTS=OFF >/dev/null
targets=(velkan)
if cmake --build "$build" --target help | grep -q '^velkan-kbsim:'; then
  targets+=(velkan-kbsim)
fi
cmake --build "$build" -j "${VELKAN_JOBS:-$(nproc)}" --target "${targets[@]}"
bin="$build/bin"

sim=""
cleanup() { [ -n "$sim" ] && kill "$sim" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT
if [ -x "$bin/velkan-kbsim" ] && [ -z "${VELKAN_SIM_SOCKET:-}" ]; then
  rundir="${XDG_RUNTIME_DIR:-/tmp}"
  export VELKAN_SIM_SOCKET="$rundir/velkan-kbsim-$$.sock"
  # The default keyboards, the chip-vendor ones behind drives, and a bootloader
  # model: the embedded firmware images are newer than what they report.
  "$bin/velkan-kbsim" --socket "$VELKAN_SIM_SOCKET" --plug VK75HE --plug VK87RGB:drive=F \
    --plug VK68W:dongle:drive=G --plug VK61EMB &
  sim=$!
  # The application enumerates at start: wait until the simulator listens.
  for _ in $(seq 100); do
    [ -S "$VELKAN_SIM_SOCKET" ] && break
    kill -0 "$sim" 2>/dev/null || { echo "run.sh: the keyboard simulator did not start"; sim=""; break; }
    sleep 0.05
  done
fi
"$bin/velkan" "$@"
