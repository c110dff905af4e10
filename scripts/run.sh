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
# Configured once; afterwards ninja re-runs CMake itself when a list file or a
# source folder changes, so a run with nothing changed builds nothing.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKAN_TESTS=OFF >/dev/null
fi
targets=(velkan UpgradeAppTool velkan-sign)
if cmake --build "$build" --target help | grep -q '^velkan-kbsim:'; then
  targets+=(velkan-kbsim)
fi
cmake --build "$build" -j "${VELKAN_JOBS:-$(nproc)}" --target "${targets[@]}"
bin="$build/bin"

. scripts/lib/kbsim-socket.sh
sim=""
rundir=""
cleanup() {
  [ -n "$sim" ] && kill "$sim" 2>/dev/null
  declare -F demo_cleanup >/dev/null && demo_cleanup
  wait 2>/dev/null || true
  # A private folder of our own (no XDG_RUNTIME_DIR) goes with the run.
  if [ -n "$rundir" ] && [ "$rundir" != "${XDG_RUNTIME_DIR:-}" ]; then rm -rf "$rundir"; fi
}
trap cleanup EXIT
if [ -x "$bin/velkan-kbsim" ] && [ -z "${VELKAN_SIM_SOCKET:-}" ]; then
  rundir=$(kbsim_socket_dir)
  export VELKAN_SIM_SOCKET="$rundir/velkan-kbsim-$$.sock"
  # The default keyboards, the chip-vendor ones behind drives, and a bootloader
  # model: the embedded firmware images are newer than what they report.
  "$bin/velkan-kbsim" --socket "$VELKAN_SIM_SOCKET" --plug VK75HE-RGB --plug VK87RGB:drive=F \
    --plug VK68W-RGB:dongle:drive=G --plug VK61EMB-RGB &
  sim=$!
  # The application enumerates at start: wait until the simulator listens.
  for _ in $(seq 100); do
    [ -S "$VELKAN_SIM_SOCKET" ] && break
    kill -0 "$sim" 2>/dev/null || { echo "run.sh: the keyboard simulator did not start"; sim=""; break; }
    sleep 0.05
  done
fi
app_exe="$bin/velkan"
if [ "${VELKAN_DEMO_UPDATE:-}" = 1 ]; then
  # shellcheck source=scripts/demo-update.sh
  . scripts/demo-update.sh
fi
if [ "${VELKAN_DEMO_UPDATE:-}" = 1 ]; then
  "$app_exe" "$@" || true
  # After "Yes" the upgrade program restarts the application in the new version.
  sleep 2
  demo_wait_for_app
else
  "$app_exe" "$@"
fi
