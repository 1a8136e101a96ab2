#!/usr/bin/env bash
# Checks that a change leaves the battle as it was: fights every stage 1,000 times with the
# simulator built from REV (main unless given) and with this tree's, and compares what the two
# print, byte for byte.
#
#   scripts/battle-diff.sh [REV] [RUNS]
#
# Per stage (every levels/level_*.plist of the game data): the largest army a player can field
# (the rally grid of tools/battlesim/general.plist, 20 soldiers on the 5x4 grid) without powers
# and with powers 1,2,3: each run's winner, stars, time, frames and survivors' health, and the
# exact state of every frame of the first run (--trace). Then the balance report, the campaign's
# playthrough, at its own number of fights a stage and with the powers its model player holds.
# Both simulators read this tree's built data, so only the code differs. REV's simulator is built
# once into build/battle-diff/<commit> and its output kept there; this tree's is build/release's
# (built here as scripts/run.sh builds it). JOBS (default 2) battles run side by side. Exits 1
# and names the files that differ when any does.
set -euo pipefail
cd "$(dirname "$0")/.."

rev=${1:-main}
runs=${2:-1000}
jobs=${JOBS:-2}
commit=$(git rev-parse --verify "$rev^{commit}")
root=$PWD
base=build/battle-diff/$commit

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_TESTS=OFF -DSV_BENCH=OFF \
    >/dev/null
cmake --build build/release --target battlesim game_resources >/dev/null
data=$root/build/release/Resources

if [ ! -x "$base/build/tools/battlesim/battlesim" ]; then
    rm -rf "$base/src"
    mkdir -p "$base/src"
    git archive "$commit" | tar -x -C "$base/src"
    cmake -S "$base/src" -B "$base/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_TESTS=OFF \
        -DSV_BENCH=OFF -DSV_ASSETS_FROM="$data" >/dev/null
    cmake --build "$base/build" --target battlesim >/dev/null
fi

# fight SIMULATOR OUT-DIR: writes one file per stage and set, and the balance report.
fight() {
    local sim=$1 out=$2
    mkdir -p "$out"
    local army="--profile $root/tools/battlesim/general.plist --grid 5x4"
    for stage in "$data"/levels/level_*.plist; do
        local name
        name=$(basename "$stage" .plist)
        echo "$sim levels/$name.plist $army --runs $runs --json --trace > $out/$name.json \
2> $out/$name.trace"
        echo "$sim levels/$name.plist $army --runs $runs --powers 1,2,3 --json > $out/$name-powers.json"
    done
    echo "$sim --balance --json > $out/balance.json"
}

# Runs the command lines of `fight` for a simulator whose output is not there yet.
run_set() {
    local sim=$1 out=$2
    if [ -f "$out/done-$runs" ]; then
        return
    fi
    rm -rf "$out"
    fight "$sim --resources $data" "$out" | xargs -P "$jobs" -I{} sh -c '{}'
    touch "$out/done-$runs"
}

echo "battles of $commit ($rev)..."
run_set "$root/$base/build/tools/battlesim/battlesim" "$root/$base/out-$runs"
echo "battles of this tree..."
rm -rf build/battle-diff/tree
run_set "$root/build/release/tools/battlesim/battlesim" "$root/build/battle-diff/tree"

if diff -rq --exclude="done-*" "$base/out-$runs" build/battle-diff/tree; then
    echo "same battles: $(find build/battle-diff/tree -name '*.json' | wc -l) reports of $runs runs"
else
    echo "the battles differ" >&2
    exit 1
fi
