#!/usr/bin/env bash
# The explorer on seed after seed for as long as asked, in the sanitized build: installs missing
# packages, builds the game as test.sh does (build/test), then plays seeds 1, 2, 3... of
# ROBOT_ACTIONS actions each (10000 by default), ROBOT_JOBS at a time (2 by default), until
# MINUTES have passed (10 by default), and writes a summary of the actions played, the screens
# reached and every fault found with its replay line.
#   ./scripts/robot.sh [MINUTES]
# Each seed plays on a save folder of its own, build/robot/seed-S, beside its log seed-S.log and
# the pictures of its faults; the summary is build/robot/summary.txt (also printed). Exits 1 when
# any seed found a fault. ROBOT_FIRST_SEED chooses the first seed.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
actions=${ROBOT_ACTIONS:-10000}
jobs=${ROBOT_JOBS:-2}
seed=${ROBOT_FIRST_SEED:-1}
case $minutes in '' | *[!0-9]*) echo "usage: $0 [MINUTES]" >&2; exit 2 ;; esac

scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DSV_SANITIZE=ON -DSV_TESTS=ON -DSV_BENCH=ON
cmake --build build/test --target steel-vanguard
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
game=$PWD/build/test/steel-vanguard
out=$PWD/build/robot
rm -rf "$out"
mkdir -p "$out"

# One seed: its own save folder, its actions logged, its faults noted and played past.
explore() {
    local s=$1
    "$game" --robot explore --seed "$s" --actions "$actions" --keep-going \
        --data-dir "$out/seed-$s" >"$out/seed-$s.log" 2>"$out/seed-$s.errors" || true
}

deadline=$((SECONDS + minutes * 60))
played=()
while [ "$SECONDS" -lt "$deadline" ]; do
    batch=()
    for ((j = 0; j < jobs; ++j)); do
        explore "$seed" &
        batch+=($!)
        played+=("$seed")
        seed=$((seed + 1))
    done
    wait "${batch[@]}"
done

# The summary: every seed's actions, the screens any seed reached, and each fault found.
{
    total=0
    for s in "${played[@]}"; do
        n=$(sed -n 's/^explored seed [0-9]*: \([0-9]*\) actions$/\1/p' "$out/seed-$s.log")
        total=$((total + ${n:-$(grep -c '^step ' "$out/seed-$s.log" || true)}))
    done
    echo "Explorer: ${#played[@]} seeds (${played[0]} to ${played[-1]}), $total actions," \
        "$actions a seed, in $minutes minutes"
    reached=$(for s in "${played[@]}"; do
        sed -n '/^screens reached:/,/^screens not reached:/p' "$out/seed-$s.log"
    done | grep '^  ' | sort -u)
    # Every screen there is: both lists of any seed that ended by itself (not by a crash).
    listed=$(grep -l '^screens not reached:' "$out"/seed-*.log | head -1)
    wanted=$(sed -n '/^screens reached:/,/^[^ s]/p' "$listed" | grep '^  ' | sort -u)
    echo "Screens reached ($(grep -c . <<<"$reached") of $(grep -c . <<<"$wanted")):"
    echo "$reached"
    missing=$(comm -13 <(echo "$reached") <(echo "$wanted"))
    echo "Screens not reached:"
    echo "${missing:-  none}"
    # Each fault once (those on one screen that differ only in numbers outside the texts they
    # quote are one, as the explorer counts them), with how often it showed and the replay line
    # of its first showing.
    for s in "${played[@]}"; do
        grep -A2 '^FAULT' "$out/seed-$s.log" | grep -v -e '^--$' -e '^  screenshot:' |
            sed "s/^FAULT/seed $s: FAULT/" || true
    done | awk '
        /^seed [0-9]+: FAULT/ { line = $0; text = $0; sub(/^seed [0-9]+: FAULT at step [0-9]+ on /, "", text)
            kind = ""; quoted = 0
            for (i = 1; i <= length(text); ++i) { c = substr(text, i, 1)
                if (c == "\"") quoted = !quoted
                if (quoted || c !~ /[0-9]/) kind = kind c }
            next }
        /^  replay:/ { if (!(kind in seen)) { order[++n] = kind; first[kind] = line; replay[kind] = $0 }
            seen[kind]++ }
        END { print "Faults: " n + 0 " different"
            for (i = 1; i <= n; ++i) { k = order[i]
                print first[k] (seen[k] > 1 ? "  (seen " seen[k] " times)" : ""); print replay[k] } }'
} | tee "$out/summary.txt"
! grep -q '^Faults: [1-9]' "$out/summary.txt"
