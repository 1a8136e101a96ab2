// Pictures of the loading screen and the title screen.
#pragma once

#include <cairo.h>

#include "Draw.h"

namespace assetgen {

// The loading screen's backdrop, calm in the middle where the percentage is shown.
void drawLoadingBackground(cairo_t* context, const Rect& bounds);
// A side view of a tank facing right in one flat colour, its tracks resting on `groundY`,
// `length` long (the barrel reaches a fifth further).
void tankSilhouette(cairo_t* context, double x, double groundY, double length,
                    const Colour& colour);
// The title's dusk sky over `area`: steel at its top, warm sand at `horizonY` and below.
void duskSky(cairo_t* context, const Rect& area, double horizonY);
// The title screen's landscape at dusk; the logo and the play button sit over its middle.
void drawTitleBackground(cairo_t* context, const Rect& bounds);
// The game's title as a badge: a plate with the name, a medallion with a star, ribbon tails.
void drawTitleLogo(cairo_t* context, const Rect& bounds);
// The large play button, without text (the game writes the localised label over it).
void drawPlayButton(cairo_t* context, const Rect& bounds);

}  // namespace assetgen
