// The size of a picture button whose picture could not be loaded.
#pragma once

namespace engine {
class Label;
class MenuItem;
}  // namespace engine

// A picture button without its picture has no size: nobody could press it, and the button laid
// out under it would cover it. Such a button takes the size of the label written on it; a
// button with its picture keeps the picture's size.
void sizeBareButtonByLabel(engine::MenuItem& button, const engine::Label& label);
