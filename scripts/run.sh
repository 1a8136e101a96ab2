#!/usr/bin/env bash
# Sets up and runs the game: installs missing packages, builds, and starts it in a window.
# With no display it plays the headless demo instead and says where its screenshots are.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_TESTS=OFF -DSV_BENCH=OFF
cmake --build build/release

game=build/release/steel-vanguard
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$game" "$@"
fi
shots="$PWD/build/release/demo-screenshots"
echo "No display found: playing the headless demo instead."
"$game" --demo "$shots" "$@"
