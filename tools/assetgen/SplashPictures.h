// Pictures of the loading screen and the title screen.
#pragma once

#include <cairo.h>

#include "Draw.h"

namespace assetgen {

// The loading screen's backdrop, calm in the middle where the percentage is shown.
void drawLoadingBackground(cairo_t* context, const Rect& bounds);
// The title screen's landscape at dusk; the logo and the play button sit over its middle.
void drawTitleBackground(cairo_t* context, const Rect& bounds);
// The game's title as a badge: a plate with the name, a medallion with a star, ribbon tails.
void drawTitleLogo(cairo_t* context, const Rect& bounds);
// The large play button, without text (the game writes the localised label over it).
void drawPlayButton(cairo_t* context, const Rect& bounds);

}  // namespace assetgen
