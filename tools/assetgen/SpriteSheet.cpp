/*
 * Lays out an animation sheet as a grid and describes it twice: as a picture that draws its own
 * cells and as a list of frame rectangles. Both walk the animations in the same order and take
 * their positions from cellRect, so the two agree only when made from the same sheet. A change to
 * the grid therefore belongs in cellRect, and in the size computed by sheetPicture.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <cstdio>

namespace assetgen {

namespace {

// Transparent pixels between cells, so that scaled sprites never pick up their neighbours.
constexpr int kGutter = 2;

// The longest animation sets the width, and shorter rows leave their last cells undrawn. Starting
// from 1 keeps one cell's width even when there are no frames.
int columns(const SpriteSheet& sheet) {
    int most = 1;
    for (const SheetAnimation& animation : sheet.animations) {
        most = std::max(most, animation.frameCount);
    }
    return most;
}

// The leading gutter also separates the first row and column from the picture's edge: with 64
// pixel cells, column 1 starts at 2 + 1 * 66 = 68.
Rect cellRect(const SpriteSheet& sheet, int row, int column) {
    return {static_cast<double>(kGutter + column * (sheet.cellWidth + kGutter)),
            static_cast<double>(kGutter + row * (sheet.cellHeight + kGutter)),
            static_cast<double>(sheet.cellWidth), static_cast<double>(sheet.cellHeight)};
}

}  // namespace

std::string sheetFrameName(const std::string& name, const std::string& state, int k) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", k);
    return name + "_" + state + number + ".png";
}

std::string sheetPicturePath(const std::string& name) {
    return "unit_image/" + name + ".png";
}

std::string sheetFrameListPath(const std::string& name) {
    return "unit_animation/" + name + ".plist";
}

Picture sheetPicture(const SpriteSheet& sheet) {
    const int width = kGutter + columns(sheet) * (sheet.cellWidth + kGutter);
    const int height =
        kGutter + static_cast<int>(sheet.animations.size()) * (sheet.cellHeight + kGutter);
    // The sheet is captured by copy, so the picture can be drawn after the caller's sheet is gone.
    return {sheetPicturePath(sheet.name), width, height, [sheet](cairo_t* context, const Rect&) {
                for (size_t row = 0; row < sheet.animations.size(); ++row) {
                    const SheetAnimation& animation = sheet.animations[row];
                    for (int frame = 0; frame < animation.frameCount; ++frame) {
                        const Rect cell = cellRect(sheet, static_cast<int>(row), frame);
                        cairo_save(context);
                        // The clip rectangle is in sheet coordinates and so must come before the
                        // translation; the restore then undoes both for the next cell.
                        cairo_rectangle(context, cell.x, cell.y, cell.width, cell.height);
                        cairo_clip(context);
                        cairo_translate(context, cell.x, cell.y);
                        animation.draw(context, {0, 0, cell.width, cell.height}, frame,
                                       animation.frameCount);
                        cairo_restore(context);
                    }
                }
            }};
}

FrameList sheetFrameList(const SpriteSheet& sheet) {
    FrameList list;
    for (size_t row = 0; row < sheet.animations.size(); ++row) {
        const SheetAnimation& animation = sheet.animations[row];
        for (int frame = 0; frame < animation.frameCount; ++frame) {
            const Rect cell = cellRect(sheet, static_cast<int>(row), frame);
            // Names count frames from 1, while cells and drawing count from 0.
            list.frames.push_back({sheetFrameName(sheet.name, animation.state, frame + 1),
                                   static_cast<int>(cell.x), static_cast<int>(cell.y),
                                   sheet.cellWidth, sheet.cellHeight});
        }
    }
    for (const SheetAnimation& animation : sheet.animations) {
        list.properties.emplace_back(animation.state + "_frame_size",
                                     std::to_string(animation.frameCount));
    }
    list.properties.emplace_back("anchor_point_x", plistNumber(sheet.anchorX));
    list.properties.emplace_back("anchor_point_y", plistNumber(sheet.anchorY));
    return list;
}

}  // namespace assetgen
