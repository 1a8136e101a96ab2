#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small trees of three layers and checks what it says: a tree in
# order passes silently, and each kind of fault fails with its file and line named.
#   tests/layers/check-layers-cases.sh CHECK-SCRIPT
set -euo pipefail
check=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A tree in order: mid/ and side/ share layer 2; top/ includes both, mid/ includes low/.
make_tree() {
    rm -rf "$scratch/tree"
    mkdir -p "$scratch/tree"/{Classes/low,Classes/mid,Classes/side,Classes/top,engine/core}
    cd "$scratch/tree"
    cat >README.md <<'README'
# Game

## Architecture

1. `low/`: records.
2. `mid/` and `side/`: parts.
3. `top/`: start-up.

## Next section

4. `low/`: not a layer, outside the list's section.
README
    printf '#pragma once\n' >Classes/low/A.h
    printf '#pragma once\n\n#include <vector>\n\n#include "low/A.h"\n' >Classes/mid/B.h
    printf '#pragma once\n#include "engine/core/E.h"\n' >Classes/side/C.h
    printf '#include "mid/B.h"\n#include "side/C.h"\n#include "top/D.h"\n' >Classes/top/D.cpp
    printf '#pragma once\n' >Classes/top/D.h
    printf '#pragma once\n#include <string>\n' >engine/core/E.h
}

# NAME | FILE to append a line to | LINE appended | what the check must print
cases=(
    "an include of a higher layer|Classes/low/A.h|#include \"top/D.h\"|Classes/low/A.h:2: #include \"top/D.h\": low/ is layer 1 and top/ layer 3"
    "an include of a higher layer in angle brackets|Classes/mid/B.h|#include <top/D.h>|Classes/mid/B.h:6: #include \"top/D.h\": mid/ is layer 2 and top/ layer 3"
    "an include of the same layer's other folder|Classes/side/C.h|#include \"mid/B.h\"|Classes/side/C.h:3: #include \"mid/B.h\": side/ and mid/ are both layer 2"
    "a path that climbs out|Classes/top/D.cpp|#include \"../low/A.h\"|Classes/top/D.cpp:4: #include \"../low/A.h\": a path that climbs out"
    "the engine including the game|engine/core/E.h|#include \"low/A.h\"|engine/core/E.h:3: #include \"low/A.h\": the engine includes none"
    "a folder in no layer|Classes/extra/F.h|#pragma once|Classes/extra/: in no layer"
    "a listed folder that is missing|README.md|4. \`gone/\`: nothing.|README.md: layer 4 names gone/, which Classes/ lacks"
)

failures=0
make_tree
if ! out=$("$check" "$scratch/tree" 2>&1) || [ -n "$out" ]; then
    echo "FAIL a tree in order: the check said: $out"
    failures=$((failures + 1))
else
    echo "ok   a tree in order"
fi
for entry in "${cases[@]}"; do
    IFS='|' read -r name file line expected <<<"$entry"
    make_tree
    mkdir -p "$(dirname "$file")"
    if [ "$file" = README.md ]; then
        # Into the list, before the next section.
        sed -i "s#^3\. .*#&\n$line#" README.md
    else
        printf '%s\n' "$line" >>"$file"
    fi
    if out=$("$check" "$scratch/tree" 2>&1); then
        echo "FAIL $name: the check passed"
        failures=$((failures + 1))
    elif [[ $out != *"$expected"* ]]; then
        echo "FAIL $name: expected \"$expected\", the check said: $out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done
exit $((failures > 0))
