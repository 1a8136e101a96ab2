#!/usr/bin/env bash
# The screenshot tour: installs missing packages and builds like run.sh, then plays every scenario
# of tools/tour headless in English and in Russian and writes a PNG of each screen, with an
# index.html that shows the two languages side by side.
#   ./scripts/tour.sh [DIR]        (DIR defaults to build/tour)
# A scenario is tools/tour/NAME.script; a "# save: FILE" line in it names the save file (from
# tools/tour) it starts from, otherwise it starts on a fresh save. A "# caption: TEXT" line just
# before a screenshot line is that picture's caption.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${1:-build/tour}")

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_TESTS=OFF -DSV_BENCH=OFF
cmake --build build/release
game="$root/build/release/steel-vanguard"

scenarios=(first-steps base settings battle lost level-up decisions locked shop-tutorial
    powers-tutorial barracks-tutorial)
languages=(en ru)

rm -rf "$out"
mkdir -p "$out/logs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Plays one scenario in one language on a save of its own.
play() {
    local name=$1 lang=$2
    local script="$root/tools/tour/$name.script" data="$scratch/$name-$lang"
    local log="$out/logs/$name-$lang.log"
    mkdir -p "$data" "$out/$lang"
    local save
    save=$(sed -n 's/^# save: *//p' "$script")
    if [ -n "$save" ]; then
        "$game" --data-dir "$data" --import-save "$root/tools/tour/$save" >"$log" 2>&1
    fi
    if ! (cd "$out/$lang" && "$game" --data-dir "$data" --lang "$lang" --script "$script" \
        >>"$log" 2>&1); then
        echo "The tour's $name scenario failed in $lang; see $log" >&2
        return 1
    fi
}

# Prints "picture|caption" for each screenshot of a scenario, in the script's order.
shots() {
    awk '/^# caption: / { caption = substr($0, 12) }
         /^screenshot / { print $2 "|" caption }' "$root/tools/tour/$1.script"
}

start=$SECONDS
pids=()
for name in "${scenarios[@]}"; do
    for lang in "${languages[@]}"; do
        play "$name" "$lang" &
        pids+=($!)
    done
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" = 0 ] || exit 1

{
    cat <<'HEAD'
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Steel Vanguard: a screenshot tour</title>
<style>
body { font-family: sans-serif; background: #23281f; color: #eee; margin: 2em; }
table { border-collapse: collapse; }
th, td { padding: 6px; vertical-align: top; }
td.caption { width: 14em; font-weight: bold; }
img { width: 480px; height: 270px; border: 1px solid #555; }
</style>
</head>
<body>
<h1>Steel Vanguard: a screenshot tour</h1>
<table>
<tr><th></th><th>English</th><th>Russian</th></tr>
HEAD
    while IFS='|' read -r picture caption; do
            printf '<tr><td class="caption">%s</td>' "$caption"
            for lang in "${languages[@]}"; do
                printf '<td><a href="%s/%s"><img src="%s/%s" alt="%s (%s)"></a></td>' \
                    "$lang" "$picture" "$lang" "$picture" "$caption" "$lang"
            done
            printf '</tr>\n'
    done < <(for name in "${scenarios[@]}"; do shots "$name"; done | sort)
    printf '</table>\n</body>\n</html>\n'
} >"$out/index.html"

for name in "${scenarios[@]}"; do
    while IFS='|' read -r picture _; do
        for lang in "${languages[@]}"; do
            if [ ! -s "$out/$lang/$picture" ]; then
                echo "The tour did not write $lang/$picture" >&2
                exit 1
            fi
        done
    done < <(shots "$name")
done
echo "The tour's pictures are in $out (open $out/index.html); played in $((SECONDS - start)) s."
