#!/usr/bin/env bash
# Sets up and runs every test: checks the folders' include order, installs missing packages,
# builds with the sanitizers, runs each fuzz target briefly, then ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

# The game's folders include one way only, in the order of the README's architecture list.
scripts/check-layers.sh
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DSV_SANITIZE=ON -DSV_TESTS=ON -DSV_BENCH=ON
cmake --build build/test
# The fuzz targets, a few seconds each on their seed corpora and on what earlier runs found.
scripts/fuzz.sh 4
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
