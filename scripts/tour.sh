#!/usr/bin/env bash
# The screenshot tour: installs missing packages and builds like run.sh, then plays every scenario
# of tools/tour headless in English and in Russian and writes a PNG of each screen, with an
# index.html that shows the two languages side by side, and below them the picture of the
# campaign played through by battlesim's model player (campaign.png, its report in logs).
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

# The designers' campaign playthrough, drawn beside the screens (a few minutes of simulation).
playthrough() {
    if ! "$root/build/release/tools/battlesim/battlesim" --campaign --plot "$out/campaign.png" \
        >"$out/logs/campaign.txt" 2>&1; then
        echo "The campaign playthrough failed; see $out/logs/campaign.txt" >&2
        return 1
    fi
}

start=$SECONDS
pids=()
playthrough &
pids+=($!)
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
img.plot { width: 1280px; height: 640px; }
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
    printf '</table>\n'
    printf '<h2>The campaign as battlesim --campaign plays it</h2>\n'
    printf '<p><a href="campaign.png"><img class="plot" src="campaign.png" alt="The campaign'
    printf ' playthrough"></a> <a href="logs/campaign.txt">its report</a></p>\n'
    printf '</body>\n</html>\n'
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
if [ ! -s "$out/campaign.png" ]; then
    echo "The tour did not write campaign.png" >&2
    exit 1
fi
echo "The tour's pictures are in $out (open $out/index.html); played in $((SECONDS - start)) s."
