#!/usr/bin/env bash
# Checks an installed tree of the game against the build folder it came from: every file in its
# place and nothing else, the desktop entry, the AppStream metadata and the manual page valid,
# and the game, started from a copy of the tree in another folder, reaching the title on its own
# data while its save goes to the XDG data folder.
#   tests/install/check-install-tree.sh [--install] BUILD PREFIX
# --install first installs BUILD into a fresh PREFIX (cmake --install); otherwise PREFIX is an
# installed tree already (the /usr of an extracted package, say). Exits non-zero on the first
# fault, naming it.
set -euo pipefail

install=0
if [ "${1:-}" = "--install" ]; then
    install=1
    shift
fi
[ $# -eq 2 ] || { echo "usage: $0 [--install] BUILD PREFIX" >&2; exit 2; }
build=$(realpath "$1")
prefix=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")
name=steel-vanguard
# bin, or games for the Debian package.
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
bindir=${bindir:-bin}

fail() {
    echo "install tree $prefix: $*" >&2
    exit 1
}

if [ $install = 1 ]; then
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
fi
[ -d "$prefix" ] || fail "no such folder"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
expected="$scratch/expected"
: >"$expected"

# Expects PATH (below the prefix) to be a file identical to SOURCE, when one is given.
expect() {
    local path=$1 source=${2:-}
    [ -f "$prefix/$path" ] || fail "$path is missing"
    if [ -n "$source" ] && ! cmp -s "$source" "$prefix/$path"; then
        fail "$path differs from $source"
    fi
    echo "$path" >>"$expected"
}

# The width and height a PNG file's header gives, as WxH.
png_size() {
    local header
    header=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$header"
    echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

# The executable and the game data.
[ -x "$prefix/$bindir/$name" ] || fail "$bindir/$name is not an executable"
echo "$bindir/$name" >>"$expected"
while IFS= read -r -d '' file; do
    relative=${file#"$build/Resources/"}
    expect "share/$name/$relative" "$file"
done < <(find "$build/Resources" -type f -not -name '.*' -print0)

# The icons: every size assetgen drew, as the theme's icon of that size.
sizes=()
for icon in "$build"/Resources/app_icon/*.png; do
    size=$(basename "$icon" .png)
    path="share/icons/hicolor/${size}x${size}/apps/$name.png"
    expect "$path" "$icon"
    [ "$(png_size "$prefix/$path")" = "${size}x${size}" ] || fail "$path is not ${size}x${size}"
    sizes+=("$size")
done
for size in 48 128 256; do
    [[ " ${sizes[*]} " == *" $size "* ]] || fail "no ${size}x${size} icon"
done

# The desktop entry: valid, naming the icon and the executable.
desktop="share/applications/$name.desktop"
expect "$desktop"
desktop-file-validate "$prefix/$desktop" || fail "$desktop is not valid"
grep -qx "Icon=$name" "$prefix/$desktop" || fail "$desktop names another icon"
grep -qx "Exec=$name" "$prefix/$desktop" || fail "$desktop starts another command"
grep -qx "Categories=Game;StrategyGame;" "$prefix/$desktop" || fail "$desktop has other categories"
for key in Name Comment; do
    grep -q "^$key\[ru\]=" "$prefix/$desktop" || fail "$desktop has no Russian $key"
done

# The AppStream metadata: valid, launching the desktop entry, each screenshot installed.
metainfo=$(cd "$prefix" && ls share/metainfo/*.metainfo.xml)
[ "$(echo "$metainfo" | wc -l)" = 1 ] || fail "more than one metainfo file"
expect "$metainfo"
appstreamcli validate --no-net --no-color "$prefix/$metainfo" >"$scratch/appstream.log" ||
    { cat "$scratch/appstream.log" >&2; fail "$metainfo is not valid"; }
grep -q "<launchable type=\"desktop-id\">$name.desktop</launchable>" "$prefix/$metainfo" ||
    fail "$metainfo launches another desktop entry"
shots=$(grep -o '/screenshots/[^<]*\.png</image>' "$prefix/$metainfo" | sed 's|^/screenshots/||; s|</image>$||')
[ -n "$shots" ] || fail "$metainfo names no screenshot"
for shot in $shots; do
    expect "share/$name/screenshots/$shot" "$build/screenshots/$shot"
done

# The manual page: clean for groff, naming every option that --help lists.
man="share/man/man6/$name.6.gz"
expect "$man"
zcat "$prefix/$man" | groff -man -ww -z 2>"$scratch/groff.log" && [ ! -s "$scratch/groff.log" ] ||
    { cat "$scratch/groff.log" >&2; fail "$man has faults"; }
page=$(zcat "$prefix/$man" | sed 's/\\-/-/g')
for option in $("$prefix/$bindir/$name" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "$man does not name $option"
done

# The copyright and the changelog.
expect "share/doc/$name/copyright"
expect "share/doc/$name/changelog.gz"
gzip -t "$prefix/share/doc/$name/changelog.gz" || fail "the changelog is not gzip"

# Nothing else.
extra=$(cd "$prefix" && find . -type f -printf '%P\n' | sort | comm -23 - <(sort "$expected"))
[ -z "$extra" ] || fail "files that belong nowhere: $extra"

# The game, from a copy of the tree in another folder, on its own data, saving to XDG_DATA_HOME
# and writing nothing inside the tree.
moved="$scratch/moved"
cp -a "$prefix" "$moved"
touch "$scratch/before-start"
play() {
    (cd "$scratch" && XDG_DATA_HOME="$scratch/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$moved/$bindir/$name" --lang en "$@")
}
play --script "$here/title.script" >"$scratch/game.log" 2>&1 ||
    { tail -n 20 "$scratch/game.log" >&2; fail "the game did not reach the title"; }
[ -f "$scratch/xdg/$name/profile.plist" ] || fail "the game saved elsewhere than XDG_DATA_HOME"
written=$(find "$moved" -newer "$scratch/before-start" -print)
[ -z "$written" ] || fail "the game wrote into its installed tree: $written"
mv "$moved/share/$name" "$scratch/data-elsewhere"
if play --headless --frames 2 >"$scratch/game.log" 2>&1; then
    fail "the game started with its data moved away"
fi
grep -q "No game data found in:.* $moved/share/$name" "$scratch/game.log" ||
    fail "the game did not say where it looked for its data"
play --resources "$scratch/data-elsewhere" --script "$here/title.script" >"$scratch/game.log" 2>&1 ||
    fail "--resources did not give the game its data"
echo "install tree $prefix: $(wc -l <"$expected") files in place; the game reached the title"
