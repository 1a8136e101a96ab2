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

}  // namespace assetgen
