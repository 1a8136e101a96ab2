// The design area shared by every screen.
#pragma once

namespace ScreenSetup {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 540;

// Sets the design resolution to 960 x 540 shown whole (letter-boxed), and the content scale to
// the window's width in pixels over 960.
void apply();

}  // namespace ScreenSetup
