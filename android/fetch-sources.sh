#!/usr/bin/env bash
# Puts the sources of the libraries the Android build compiles into android/third_party, one
# folder per library, from Debian's source packages: the same versions the desktop build uses.
# Needs "deb-src" entries in apt's sources (see android/README.md) and dpkg-dev.
#   android/fetch-sources.sh
set -euo pipefail
cd "$(dirname "$0")"

# folder name in third_party, then Debian source package
libraries=(
  SDL2:libsdl2 SDL2_image:libsdl2-image SDL2_mixer:libsdl2-mixer SDL2_ttf:libsdl2-ttf
  freetype:freetype box2d:box2d pugixml:pugixml
)

mkdir -p third_party
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for entry in "${libraries[@]}"; do
  folder=${entry%%:*}
  package=${entry#*:}
  if [ -f "third_party/$folder/CMakeLists.txt" ]; then
    echo "third_party/$folder: already there"
    continue
  fi
  (cd "$scratch" && apt-get source --download-only "$package" >/dev/null &&
     dpkg-source --no-check -x ./*.dsc "$folder" >/dev/null && rm -f ./*.dsc ./*.tar.* ./*.diff.*)
  rm -rf "third_party/$folder"
  mv "$scratch/$folder" "third_party/$folder"
  echo "third_party/$folder: $package"
done
