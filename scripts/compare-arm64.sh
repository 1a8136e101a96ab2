#!/usr/bin/env bash
# Shows that the aarch64 build fights the same battles and draws the same game data as the
# x86-64 one: every stage of the campaign fought once by a random army (battlesim --random-armies,
# one battle per stage) in both builds with --trace (each frame's exact state), the traces
# compared stage by stage, then every generated file of the two builds' data compared byte for
# byte.
#   ./scripts/compare-arm64.sh
# Needs build/arm64 (./scripts/cross-arm64.sh) and builds build/release as run.sh does. Slow
# under emulation (minutes), so it is not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

arm=build/arm64
if [ ! -f "$arm/CMakeCache.txt" ]; then
    echo "No $arm: run ./scripts/cross-arm64.sh first" >&2
    exit 1
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_TESTS=OFF -DSV_BENCH=OFF \
    >/dev/null
cmake --build build/release --target battlesim
cmake --build "$arm" --target battlesim

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "Fighting every stage in both builds..."
stages=$(grep -c '<string>levels/level_' Resources/mainmenu/levels_map/map_config.plist)
build/release/tools/battlesim/battlesim --random-armies --runs "$stages" --trace >/dev/null \
    2>"$out/x86_64.trace" &
qemu-aarch64-static "$arm/tools/battlesim/battlesim" --random-armies --runs "$stages" --trace \
    >/dev/null 2>"$out/aarch64.trace"
wait $!

# One file per stage and build, in the order of the campaign map.
split_stages() {
    awk -v dir="$out/$1" '/^stage / { n++; file = sprintf("%s.%02d", dir, n); print $2 > (dir ".names") }
                          { print > file }' "$out/$1.trace"
}
split_stages x86_64
split_stages aarch64

different=0
stage=0
while read -r path; do
    stage=$((stage + 1))
    x86=$(printf '%s/x86_64.%02d' "$out" "$stage")
    arm64=$(printf '%s/aarch64.%02d' "$out" "$stage")
    frames=$(grep -c '^frame ' "$x86" || true)
    if cmp -s "$x86" "$arm64"; then
        printf '%-32s identical, %d frames\n' "$path" "$frames"
    else
        different=$((different + 1))
        first=$(diff <(grep '^frame ' "$x86") <(grep '^frame ' "$arm64") | awk '/^[<>] frame/ { print $3; exit }')
        printf '%-32s DIFFERENT from frame %s of %d\n' "$path" "${first:-?}" "$frames"
    fi
done <"$out/x86_64.names"
if ! cmp -s "$out/x86_64.names" "$out/aarch64.names"; then
    echo "The two builds fought different stages" >&2
    different=$((different + 1))
fi
echo "Battles: $stage stages, $different different."

echo "Generated data:"
files=0
changed=0
while IFS= read -r -d '' file; do
    name=${file#build/release/Resources/}
    [ "$name" = .generated_assets.stamp ] && continue
    files=$((files + 1))
    if ! cmp -s "$file" "$arm/Resources/$name"; then
        changed=$((changed + 1))
        echo "  differs: $name"
    fi
done < <(find build/release/Resources -type f -print0 | sort -z)
echo "Generated data: $files files, $changed different."
[ "$different" -eq 0 ]
