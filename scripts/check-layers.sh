#!/usr/bin/env bash
# Checks that the game's folders depend one way only: every `#include` of a file under Classes/
# names its own folder or a folder of a lower layer, and the engine includes none of them.
#
#   scripts/check-layers.sh [ROOT]
#
# The layers are the numbered list of the README's "Architecture" section, from the bottom up:
# each item is one layer, and the folders it names in backquotes with a trailing slash
# (`profile/`) are its folders. Folders of one layer do not include each other. Every folder of
# Classes/ must stand in a layer, and every folder of the list must exist. Each include against
# the order is printed as FILE:LINE with the include and the two layers; exits 1 when there is
# any. ROOT is the checkout (the one the script is in unless given).
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# "folder layer" per line, from the README's list.
table=$(awk '
    /^## / { inside = ($0 == "## Architecture") ; next }
    inside && /^[0-9]+\. / {
        layer++
        line = $0
        while (match(line, /`[A-Za-z0-9_]+\/`/)) {
            print substr(line, RSTART + 1, RLENGTH - 3), layer
            line = substr(line, RSTART + RLENGTH)
        }
    }' README.md)
if [ -z "$table" ]; then
    echo "README.md: no numbered list of layers under \"## Architecture\"" >&2
    exit 1
fi

status=0
declare -A layer
while read -r folder number; do
    if [ -n "${layer[$folder]:-}" ]; then
        echo "README.md: $folder/ stands in layers ${layer[$folder]} and $number" >&2
        status=1
    fi
    layer[$folder]=$number
    if [ ! -d "Classes/$folder" ]; then
        echo "README.md: layer $number names $folder/, which Classes/ lacks" >&2
        status=1
    fi
done <<<"$table"
for dir in Classes/*/; do
    folder=$(basename "$dir")
    if [ -z "${layer[$folder]:-}" ]; then
        echo "Classes/$folder/: in no layer of the README's Architecture list" >&2
        status=1
    fi
done

# FILE:LINE:INCLUDED for every include of a game folder's file, or of a path that climbs out.
includes() {
    grep -rnoE --include='*.h' --include='*.hpp' --include='*.cpp' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]+' "$@" |
        sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/:/'
}

while IFS=: read -r file line included; do
    own=${file#Classes/}
    own=${own%%/*}
    target=${included%%/*}
    if [[ $included == *../* ]]; then
        echo "$file:$line: #include \"$included\": a path that climbs out of its folder hides" \
            "which folder it reaches; name it from Classes/" >&2
        status=1
    elif [ "$target" != "$included" ] && [ -n "${layer[$target]:-}" ] && [ "$target" != "$own" ] &&
        [ -n "${layer[$own]:-}" ] && [ "${layer[$target]}" -ge "${layer[$own]}" ]; then
        if [ "${layer[$target]}" -eq "${layer[$own]}" ]; then
            echo "$file:$line: #include \"$included\": $own/ and $target/ are both layer" \
                "${layer[$own]}, and the folders of one layer do not include each other" >&2
        else
            echo "$file:$line: #include \"$included\": $own/ is layer ${layer[$own]} and" \
                "$target/ layer ${layer[$target]}: a folder includes only lower layers" >&2
        fi
        status=1
    fi
done < <(includes Classes)

# The engine knows nothing of the game.
while IFS=: read -r file line included; do
    target=${included%%/*}
    if [ "$target" != "$included" ] && [ -n "${layer[$target]:-}" ]; then
        echo "$file:$line: #include \"$included\": the engine includes none of the game's" \
            "folders" >&2
        status=1
    fi
done < <(includes engine)

exit $status
