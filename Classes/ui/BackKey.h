// The one rule for the back key (Escape on desktop, or backspace), which every screen's key
// handler follows.
#pragma once

#include <functional>

namespace BackKey {

// Whether the key released is one the game reads as back: the back key or backspace.
bool isBack(int keyCode);

// One press does exactly one thing on the running scene: nothing while a tutorial runs; else the
// topmost shown IBackKeyTarget that answers closes, and nothing more happens; else the screen's
// own step (`screenStep`: its question, its way out, its pause), if any.
void press(const std::function<void()>& screenStep);

}  // namespace BackKey
