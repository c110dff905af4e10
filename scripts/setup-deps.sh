#!/usr/bin/env bash
# Installs the Debian packages that the build, the run and the tests need.
# Idempotent: only what is missing is installed.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5x11extras5-dev
  libcjson-dev libpugixml-dev libhidapi-dev libudev-dev zlib1g-dev
  # libpulse, libfftw3f, libcurl and libcrypto are opened at run time by their
  # SONAME; these -dev packages bring the headers and, as dependencies, the
  # libraries (libpulse0, libfftw3-single3, libcurl4, libssl3).
  libxtst-dev libx11-dev libpulse-dev libfftw3-dev libcurl4-openssl-dev libssl-dev
  fonts-wqy-microhei
  xvfb xdotool x11-utils xauth openbox trayer pulseaudio pulseaudio-utils python3-pyftpdlib
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  python3
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
