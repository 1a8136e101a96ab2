#!/usr/bin/env bash
# Builds the Debian package into build/package/ and checks it: lintian finds no error, and the
# package, extracted with dpkg-deb into a scratch folder, holds the whole installed tree (the
# checks of tests/install/check-install-tree.sh) and its game reaches the title headless from
# there. Installs missing packages first, like the other scripts.
#   ./scripts/package.sh        -> build/package/steel-vanguard_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package
build=build/package
# Debian's hardening flags, as a Debian build of the package would use them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# A game's executable goes to /usr/games, as Debian's policy wants.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_TESTS=OFF -DSV_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_C_FLAGS="$cflags" \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
# The screenshots are always of the game being packaged.
rm -rf "$build/screenshots"
cmake --build "$build"
rm -f "$build"/steel-vanguard_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/steel-vanguard_*.deb)

echo "lintian $deb:"
lintian --fail-on error --info "$deb" || { echo "lintian found errors" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
outside=$(cd "$scratch/root" && find . -mindepth 1 -maxdepth 1 -not -name usr)
[ -z "$outside" ] || { echo "the package installs outside /usr: $outside" >&2; exit 1; }
tests/install/check-install-tree.sh "$build" "$scratch/root/usr"
dpkg-deb --field "$deb" Package Version Depends
echo "The package is $deb"
