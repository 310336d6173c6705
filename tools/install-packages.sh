#!/usr/bin/env bash
# Installs what building, running and testing EkAPI needs, from Debian's packages.
set -euo pipefail
packages=(
  cmake g++ gfortran make pkg-config python3 clang-format
  qt6-base-dev qt6-svg-dev libgl-dev libdw-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-symbola fonts-dejavu-core
  # the tests: user programs built with LLVM Flang too, the Debian packages
  # built and checked, printed pages rasterised to compare with the screen,
  # and the demonstration under a headless Wayland compositor
  flang-19 dpkg-dev debhelper lintian poppler-utils
  weston qt6-wayland
  # the benchmarks measured from outside (peak memory)
  time
)
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
