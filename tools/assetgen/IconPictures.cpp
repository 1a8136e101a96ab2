#include "IconPictures.h"

#include <algorithm>

namespace assetgen {

namespace {

// Icons keep a small margin so that their outlines are never cut at the edge.
double iconSize(const Rect& bounds) {
    return std::min(bounds.width, bounds.height) - 4;
}

}  // namespace

void drawCoinIcon(cairo_t* context, const Rect& bounds) {
    drawCoin(context, bounds.centreX(), bounds.centreY(), iconSize(bounds) / 2);
}

void drawDiamondIcon(cairo_t* context, const Rect& bounds) {
    drawDiamond(context, bounds.centreX(), bounds.centreY(), iconSize(bounds));
}

void drawStarIcon(cairo_t* context, const Rect& bounds) {
    drawStar(context, bounds.centreX(), bounds.centreY() + iconSize(bounds) * 0.05,
             iconSize(bounds) / 2, palette::gold);
}

void drawExperienceIcon(cairo_t* context, const Rect& bounds) {
    // A rank badge, as the status bar's level badge wears: a steel-blue disc with two gold
    // chevrons pointing up, so that experience never reads as a rating star.
    const double size = iconSize(bounds);
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    const double r = size / 2;
    rimmedDisc(context, cx, cy, r, std::max(1.5, r * 0.16),
               {{0, palette::steelLight}, {1, palette::steel.darker(0.35)}});
    cairo_set_line_join(context, CAIRO_LINE_JOIN_MITER);
    for (const double dy : {-r * 0.28, r * 0.2}) {
        cairo_new_path(context);
        cairo_move_to(context, cx - r * 0.52, cy + dy + r * 0.3);
        cairo_line_to(context, cx, cy + dy - r * 0.08);
        cairo_line_to(context, cx + r * 0.52, cy + dy + r * 0.3);
        setColour(context, palette::ink);
        cairo_set_line_width(context, r * 0.42);
        cairo_stroke_preserve(context);
        setColour(context, palette::goldLight);
        cairo_set_line_width(context, r * 0.24);
        cairo_stroke(context);
    }
}

}  // namespace assetgen
