// Pictures of the interface toolkit and the tutorial overlay: the confirmation window, the
// progress bars of timed jobs, the skip button, the tutorial arrow and the guide figure.
#pragma once

#include <cairo.h>

#include "Draw.h"

namespace assetgen {

// The confirmation window's body: a steel-rimmed khaki panel with a darker inset.
void drawConfirmBackground(cairo_t* context, const Rect& bounds);
// The title plate that straddles the window's top edge; the game writes the title on it.
void drawConfirmTitle(cairo_t* context, const Rect& bounds);
// The yes button, green and glossy, without text.
void drawConfirmYesButton(cairo_t* context, const Rect& bounds);
// The round red close button with a white cross.
void drawConfirmNoButton(cairo_t* context, const Rect& bounds);
// A timed job's bar: the dark trough, and the fill that grows from the left over it.
void drawProgressBarBack(cairo_t* context, const Rect& bounds);
void drawProgressBarFill(cairo_t* context, const Rect& bounds);
// The small upgrade mark shown above a building's bar: a gold arrow pointing up.
void drawUpgradeBarIcon(cairo_t* context, const Rect& bounds);
// The tutorial's skip button, without text.
void drawTutorialSkipButton(cairo_t* context, const Rect& bounds);
// The tutorial arrow, pointing straight down with its tip at the bottom centre (the game tilts it).
void drawTutorialArrow(cairo_t* context, const Rect& bounds);
// The guide: an officer in a peaked cap from the waist up, facing left (the game mirrors it).
void drawTutorialMan(cairo_t* context, const Rect& bounds);

}  // namespace assetgen
