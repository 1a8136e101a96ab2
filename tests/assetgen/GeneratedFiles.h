// Reading what the asset tool wrote into the build's resource folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace assetgen_test {

inline const std::filesystem::path kResources = SV_RESOURCE_DIR;

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline uint32_t littleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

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

}  // namespace assetgen_test
