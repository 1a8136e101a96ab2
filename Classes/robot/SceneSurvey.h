// What a player sees and can touch on the running scene, read from its node tree and from the
// input dispatcher: the texts shown with their boxes and sizes, and the things a finger can tap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace SceneSurvey {

// The design screen, in points.
constexpr engine::Rect kScreen{0, 0, 960, 540};
// No clipping at all.
constexpr engine::Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

// A text on screen. Boxes are in design points.
struct ShownText {
    const engine::Node* node = nullptr;
    std::string text;
    // The box its glyphs cover (a system font's: its whole picture).
    engine::Rect box;
    // What clipping lists above it leave visible (kEverywhere when none clips it).
    engine::Rect clip = kEverywhere;
    // The distance between its lines, in design points.
    float lineHeight = 0;
    // It sits on something larger than the screen that scrolls (the base map, the battlefield).
    bool onScrollingWorld = false;
    // Its place in the drawing order: greater is drawn later, on top.
    int drawIndex = 0;
};

// A plate, button or picture that a text may sit on, or that may cover a text.
struct ShownPicture {
    const engine::Node* node = nullptr;
    engine::Rect box;
    int drawIndex = 0;
    // Hides the texts drawn under it from being read: a picture at full opacity, or a dark
    // cover such as a tutorial's or a dialog's band.
    bool covers = false;
    // A button of a menu (its pictures are its children).
    bool button = false;
};

enum class TargetKind {
    Button,  // a menu's item
    Widget,  // a touchable node: a tile, a row, a list
    Item,    // an item of a scrolling list
    Area,    // a layer that takes touches over its rectangle (a window, a bar, a building)
    Field    // a layer that takes touches anywhere on the screen (a map, the battlefield)
};

// Something a finger can touch.
struct TouchTarget {
    const engine::Node* node = nullptr;
    TargetKind kind = TargetKind::Area;
    // Its whole touch area, and the part of it on the screen and not cut away by clipping lists.
    engine::Rect area;
    engine::Rect visibleArea;
};

// Everything in one walk of the running scene's tree.
struct Survey {
    std::vector<ShownText> texts;
    std::vector<ShownPicture> pictures;
    std::vector<TouchTarget> targets;
};

// Reads the running scene; empty when there is none.
Survey survey();

// The first button (topmost first) with `text` written on it, or null.
const TouchTarget* buttonReading(const Survey& survey, const std::string& text);

// The axis-aligned box of a node's rectangle (`local`, in its own points) in design points.
engine::Rect worldBox(const engine::Node& node, const engine::Rect& local);
// The node's content rectangle in design points.
engine::Rect worldBox(const engine::Node& node);
// The overlap of two boxes; empty (zero size) when they do not overlap.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b);
bool isEmpty(const engine::Rect& box);
// Whether `inner` lies within `outer`, allowing `slack` points on each side.
bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack);
engine::Vec2 centre(const engine::Rect& box);

}  // namespace SceneSurvey
