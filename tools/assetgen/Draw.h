// Shared drawing helpers of the house style: panels with a bevel, buttons, gradients, stars,
// coins, diamonds, outlined text and camouflage.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "Colour.h"

namespace assetgen {

class TypeFace;

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
    double bottom() const { return y + height; }
    // The rectangle shrunk by `by` on every side.
    Rect inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

// One colour of a gradient at `offset` (0 to 1) along it.
struct Stop {
    double offset;
    Colour colour;
};

void setColour(cairo_t* context, const Colour& colour);
// Fills the current path with `fill` and strokes it in ink, `width` wide with round joins.
void outlined(cairo_t* context, const Colour& fill, double width);
// Replaces the current path with a rectangle with rounded corners.
void roundedRectPath(cairo_t* context, const Rect& rect, double radius);
// Fills the current path with a linear gradient from (x0, y0) to (x1, y1) and keeps the path.
void fillGradient(cairo_t* context, double x0, double y0, double x1, double y1,
                  std::initializer_list<Stop> stops);
// The same, top to bottom over [top, bottom].
void fillVertical(cairo_t* context, double top, double bottom, std::initializer_list<Stop> stops);

// A raised panel: dark rim, a body shaded from a lighter top to a darker bottom, a thin highlight
// inside the top edge.
void bevelPanel(cairo_t* context, const Rect& rect, double radius, const Colour& base);
// A large tappable button in `base` with a glossy upper half and a dark rim; no text.
void glossyButton(cairo_t* context, const Rect& rect, double radius, const Colour& base);
// A disc of radius r at (cx, cy): an ink rim `rim` wide round a face shaded by `stops` from top to
// bottom. Leaves no path.
void rimmedDisc(cairo_t* context, double cx, double cy, double r, double rim,
                std::initializer_list<Stop> stops);
// A bar with round ends filling `bounds`, shaded by `stops`, with a shine along its upper part.
void shinyBar(cairo_t* context, const Rect& bounds, std::initializer_list<Stop> stops);

// Replaces the current path with a star of `points` tips, the first pointing up.
void starPath(cairo_t* context, double cx, double cy, double outer, double inner, int points);
// A filled five-pointed star with a dark outline and a light facet.
void drawStar(cairo_t* context, double cx, double cy, double radius, const Colour& fill);
// A gold coin of radius r with a rim and an embossed star.
void drawCoin(cairo_t* context, double cx, double cy, double r);
// A cut gem fitting a square of side `size`.
void drawDiamond(cairo_t* context, double cx, double cy, double size);

// One line of text centred on cx with its baseline at `baseline`: a dark outline of `outline`
// pixels around a fill shaded from `top` to `bottom`.
void outlinedText(cairo_t* context, TypeFace& face, std::string_view utf8, double cx,
                  double baseline, const Colour& top, const Colour& bottom, double outline);

// The largest size up to `preferred` at which the text is at most `maxWidth` wide.
double fittingTextSize(const std::filesystem::path& fontFile, std::string_view utf8,
                       double preferred, double maxWidth);

// Blotches of the given colours scattered over `area`, repeatable through `seed`.
void camouflage(cairo_t* context, const Rect& area, uint64_t seed,
                std::initializer_list<Colour> colours, int blotches, double size);

// Darkens the edges of `bounds` towards `strength` (0 to 1) of black.
void vignette(cairo_t* context, const Rect& bounds, double strength);
// Diagonal warning stripes of two colours filling `band`.
void hazardStripes(cairo_t* context, const Rect& band, const Colour& first, const Colour& second,
                   double stripeWidth);
// A band of rolling land from a ridge line around `ridgeY` down to the bottom of `bounds`.
void hills(cairo_t* context, const Rect& bounds, double ridgeY, double amplitude, uint64_t seed,
           const Colour& colour);

}  // namespace assetgen
