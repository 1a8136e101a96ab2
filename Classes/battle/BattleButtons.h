// The picture buttons of the battle's windows, with their labels, one under the other.
#pragma once

namespace engine {
class Label;
class MenuItem;
}  // namespace engine

// A picture button without its picture has no size: nobody could press it, and the button laid
// out under it would cover it. Such a button takes the size of the label written on it; a
// button with its picture keeps the picture's size.
void sizeBareButtonByLabel(engine::MenuItem& button, const engine::Label& label);

// Writes `label` at `scale`, or smaller so that it keeps `padding` points from either side of the
// button's picture; a button without its picture then takes the label's size.
void fitLabelOnButton(engine::Label& label, engine::MenuItem& button, float scale, float padding);

// How far below the upper button's centre the lower one's goes so that `gap` points separate
// them, whatever their heights.
float offsetBelow(const engine::MenuItem& upper, const engine::MenuItem& lower, float gap);
