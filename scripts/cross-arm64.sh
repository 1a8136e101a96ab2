#!/usr/bin/env bash
# Builds the game, the simulator, the benchmarks and the tests for 64-bit ARM Linux (aarch64)
# into build/arm64 and runs the tests there under user-mode emulation. Installs what it needs
# first: Debian's cross toolchain, qemu's user-mode emulator and, through multiarch, the :arm64
# packages of every library the game builds against.
#   ./scripts/cross-arm64.sh
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL bound the jobs (the processor count unless
# set).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# libjack-dev:arm64 is named although nothing here uses JACK: SDL2_mixer's dev package pulls in a
# JACK dev package, and without this one apt picks the other, which would remove the amd64 one,
# and reports held broken packages.
arm64_packages=(
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libpugixml-dev libcairo2-dev libfreetype-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev libjack-dev
)
packages=(crossbuild-essential-arm64 qemu-user-static "${arm64_packages[@]/%/:arm64}")

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}"
fi

jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
build=build/arm64
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=Release -DSV_TESTS=ON -DSV_BENCH=ON
start=$SECONDS
cmake --build "$build" -j "$jobs"
built=$((SECONDS - start))

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
start=$SECONDS
ctest --test-dir "$build" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$jobs}"
echo "aarch64: built in ${built} s, tests run under emulation in $((SECONDS - start)) s."
echo "The simulator: $build/tools/battlesim/battlesim"
