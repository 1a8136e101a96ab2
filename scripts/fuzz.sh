#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz) and runs each for SECONDS on its seed corpus;
# what a run finds is kept in build/fuzz/found/<target> and re-checked by the next run, and an
# input that fails lands in build/fuzz/crashes/. Exits non-zero when a target fails.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#   targets: plist profile battle catalogue font condition save_import
# SV_FUZZ_BUILD and SV_TEST_BUILD name other build folders than build/fuzz and build/test.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-4}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(plist profile battle catalogue font condition save_import)

fuzz="${SV_FUZZ_BUILD:-build/fuzz}"
tests="${SV_TEST_BUILD:-build/test}"
# The pictures, fonts and sounds come from the test build's data (scripts/test.sh builds it
# first), so the fuzz build need not draw them again.
assets="$(realpath -m "$tests")/Resources"
if [ ! -f "$assets/.generated_assets.stamp" ]; then
  cmake -S . -B "$tests" -G Ninja >/dev/null
  cmake --build "$tests" --target generated_assets
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$fuzz" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1" -DSV_FUZZ=ON -DSV_TESTS=OFF \
    -DSV_BENCH=OFF -DSV_ASSETS_FROM="$assets" "${launcher[@]}" >/dev/null
cmake --build "$fuzz" --target fuzz_corpus "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$fuzz/crashes"
for target in "${targets[@]}"; do
  found="$fuzz/found/$target"
  mkdir -p "$found"
  dictionary=()
  case "$target" in plist | profile | battle | catalogue | save_import) dictionary=(-dict="$fuzz/fuzz/plist.dict") ;; esac
  echo "fuzz_$target: ${seconds} s"
  log="$fuzz/$target.log"
  "$fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -seed=1 -print_final_stats=1 \
      "${dictionary[@]}" -artifact_prefix="$fuzz/crashes/" "$found" "$fuzz/fuzz/corpus/$target" \
      2>"$log" || { tail -n 40 "$log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$log" | tr '\n' ' '
  echo
done
