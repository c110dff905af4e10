#!/usr/bin/env bash
# Runs one test executable with its own HOME, XDG folders and temp folder,
# removed afterwards, so that no test sees another's settings or files.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/velkan-test.XXXXXX")
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime" "$root/tmp"
chmod 700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp"
export VELKAN_TEST_ROOT="$root"
# Widgets need no OpenGL; loading Mesa (llvmpipe) under Xvfb leaves allocations
# in a module LeakSanitizer cannot name, so no suppression can match them.
export QT_XCB_GL_INTEGRATION=none
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$@"
rc=$?
rm -rf "$root"
exit $rc
