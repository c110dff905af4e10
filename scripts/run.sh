#!/usr/bin/env bash
# Set-up, a release build, then the application. The keyboard simulator is
# started first with the default test keyboards, so that a keyboard is there
# even without hardware; a real keyboard is used as well when present.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
bash scripts/setup-deps.sh
build=${VELKAN_RUN_BUILD:-$top/build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKAN_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target velkan velkan-kbsim
bin="$build/bin"
if [ -x "$bin/velkan-kbsim" ] && [ -z "${VELKAN_SIM_SOCKET:-}" ]; then
  export VELKAN_SIM_SOCKET="${XDG_RUNTIME_DIR:-/tmp}/velkan-kbsim-$$.sock"
  cmake --build "$build" -j "$(nproc)" --target velkan-kbsim >/dev/null
  "$bin/velkan-kbsim" --socket "$VELKAN_SIM_SOCKET" --default-keyboards &
  sim=$!
  trap 'kill $sim 2>/dev/null' EXIT
fi
"$bin/velkan" "$@"
