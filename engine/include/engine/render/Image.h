// Decoded pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
