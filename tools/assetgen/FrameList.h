// The frame-list file of a sprite sheet: where each named frame lies on the sheet, and the
// game's own keys beside the frames (frame counts, anchor point).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// A frame's rectangle on its sheet, in pixels from the sheet's top-left corner, y down.
struct FrameRect {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct FrameList {
    std::vector<FrameRect> frames;
    // Root keys written after "frames", in order, as text values.
    std::vector<std::pair<std::string, std::string>> properties;
};

// The frame list as a property-list document; frames and keys keep their order.
std::string frameListPlist(const FrameList& list);

// A number as the game's property lists store it: the default stream notation with at most six
// significant digits ("0.5", "12").
std::string plistNumber(double value);

}  // namespace assetgen
