// What the tutorial overlay asks of the player, read from the running scene: the step shown, its
// hole and arrow, and the tap or drag that follows it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace TutorialSteps {

// A hole this wide or tall holds more than one button: a player taps what the arrow in it
// points at instead of the hole's middle.
constexpr float kWidestButton = 240;

// The step the overlay shows.
struct Step {
    int tutorial = 0;
    int number = 0;
    // The tap-through hole (empty when none).
    engine::Rect hole;
    bool pointArrow = false;
    bool lineArrow = false;
    // The spot pointed at or the line's start, and the line's end, in design points.
    engine::Vec2 arrowStart;
    engine::Vec2 arrowEnd;
};

// What a player does to follow a step.
struct Gesture {
    bool drag = false;
    engine::Vec2 from;
    engine::Vec2 to;
    std::string what;  // "in the hole's middle", "along the arrow"...
};

// The step on the running scene's overlay, or nothing when none shows.
std::optional<Step> shown();

// "tutorial 3, step 4".
std::string name(const Step& step);

// Drags along a line arrow; taps where the arrow points in a wide hole, else the hole's middle;
// taps the middle of the screen when the step shows only its dialog. Nothing when the step
// points at something but has no hole to tap through.
std::optional<Gesture> follow(const Step& step);

}  // namespace TutorialSteps
