// Rows of a building window: a localised caption followed by an icon and a number, or by a
// picture.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class WindowView;

namespace WindowRows {

// Vertical distance between the centres of two rows, in points.
inline constexpr float kRowStep = 34;
// Height a picture row gives its picture, in points.
inline constexpr float kPictureHeight = 56;

// Adds to `window`, left-aligned on the line through `leftCentre`: the localised text of
// `captionKey`, then the icon of texture key `iconKey` (none when empty) and `value`, all at
// scale 0.6 in the current font. Returns where the next row starts.
engine::Vec2 addRow(engine::Node* window, engine::Vec2 leftCentre, const char* captionKey,
                    const std::string& iconKey, const std::string& value);
// The same with the picture file `path` (scaled to kPictureHeight) after the caption; the row
// is as tall as the picture.
engine::Vec2 addPictureRow(engine::Node* window, engine::Vec2 leftCentre, const char* captionKey,
                           const std::string& path);
// A paragraph of text at scale 0.5 wrapped to `width` points, its upper left corner at
// `topLeft`; returns the point below it.
engine::Vec2 addParagraph(engine::Node* window, engine::Vec2 topLeft, const std::string& text,
                          float width);

}  // namespace WindowRows
