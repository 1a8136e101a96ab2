// Reading what the asset tool wrote into the build's resource folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/app/Platforms.h"

namespace assetgen_test {

inline const std::filesystem::path kResources = SV_RESOURCE_DIR;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, which readPngHeader then rejects as too short.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts at the highest byte, so 34 12 with a count of 2 gives 0x1234. A read past the end throws.
inline uint32_t littleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

// The first byte is the most significant: 00 00 03 C0 gives 960.
inline uint32_t bigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

// What a PNG file's header says about it.
struct PngHeader {
    bool valid = false;
    uint32_t width = 0;
    uint32_t height = 0;
    int colourType = -1;  // 6 is RGBA
};

inline PngHeader readPngHeader(const std::filesystem::path& file) {
    const std::string bytes = readBytes(file);
    PngHeader header;
    // 33 bytes are the 8-byte signature plus the whole IHDR chunk: length 4, type 4, data 13 and
    // checksum 4. This check also keeps the fixed offsets below in range.
    if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return header;
    }
    header.valid = true;
    header.width = bigEndian32(bytes, 16);
    header.height = bigEndian32(bytes, 20);
    header.colourType = static_cast<unsigned char>(bytes[25]);
    return header;
}

// The decoded pixels of a generated picture (empty when it cannot be read).
inline engine::Image decodePicture(const std::filesystem::path& file) {
    const auto platform = engine::makeHeadlessPlatform();
    const auto image = platform->decodeImage(file.string());
    return image != nullptr ? *image : engine::Image{};
}

// One pixel, straight RGBA.
struct Pixel {
    int r, g, b, a;
    int brightness() const { return r + g + b; }
};

inline Pixel pixelAt(const engine::Image& image, int x, int y) {
    // Rows are stored one after another, four bytes to a pixel: x 3, y 2 in a picture 10 wide
    // starts at byte 92. The caller must keep x and y inside the picture.
    const size_t at = 4 * (static_cast<size_t>(y) * image.width + x);
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

}  // namespace assetgen_test
