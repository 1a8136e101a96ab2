// The installed font files the pictures and bitmap fonts are drawn from.
#pragma once

#include <filesystem>

namespace assetgen {

// DejaVu, from the fonts-dejavu-core package.
inline const std::filesystem::path kFontFolder = "/usr/share/fonts/truetype/dejavu";
inline const std::filesystem::path kBoldFont = kFontFolder / "DejaVuSans-Bold.ttf";
inline const std::filesystem::path kCondensedBoldFont =
    kFontFolder / "DejaVuSansCondensed-Bold.ttf";

}  // namespace assetgen
