#include "AppIconPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "SplashPictures.h"

namespace assetgen {

namespace {

// The smallest size drawn with the landscape; below it the medallion fills the plate.
constexpr double kDetailedFrom = 48;
// The smallest size with a steel rim round the plate and round the medallion's face.
constexpr double kSteelRimFrom = 32;

// A low sun, two ridges and a tank facing right on the nearer one.
void landscape(cairo_t* context, const Rect& plate, double u) {
    cairo_arc(context, plate.x + plate.width * 0.8, plate.y + plate.height * 0.7, 20 * u, 0,
              2 * std::numbers::pi);
    setColour(context, Colour::hex(0xFFF1C9));
    cairo_fill(context);
    hills(context, plate, plate.y + plate.height * 0.70, 5 * u, 5, Colour::hex(0x9A987F));
    hills(context, plate, plate.y + plate.height * 0.80, 4 * u, 9, Colour::hex(0x76794F));
    tankSilhouette(context, plate.x + plate.width * 0.1, plate.y + plate.height * 0.9,
                   plate.width * 0.66, palette::darkGreen);
    cairo_rectangle(context, plate.x, plate.y + plate.height * 0.89, plate.width,
                    plate.height * 0.11);
    setColour(context, palette::darkGreen.darker(0.2));
    cairo_fill(context);
}

// The title's medallion: an ink ring, a steel rim, a forest face and a gold star.
void medallion(cairo_t* context, double cx, double cy, double radius) {
    cairo_arc(context, cx, cy, radius, 0, 2 * std::numbers::pi);
    setColour(context, palette::ink);
    cairo_fill(context);
    cairo_arc(context, cx, cy, radius * 0.9, 0, 2 * std::numbers::pi);
    fillVertical(context, cy - radius, cy + radius,
                 {{0, palette::steelLight}, {1, palette::steelDark}});
    cairo_new_path(context);
    cairo_arc(context, cx, cy, radius * 0.74, 0, 2 * std::numbers::pi);
    setColour(context, palette::forest);
    cairo_fill(context);
    drawStar(context, cx, cy + radius * 0.04, radius * 0.66, palette::gold);
}

// Rivets in the plate's corners, inside its rim.
void rivets(cairo_t* context, const Rect& plate, double u) {
    for (double x : {plate.x + 22 * u, plate.x + plate.width - 22 * u}) {
        for (double y : {plate.y + 22 * u, plate.y + plate.height - 22 * u}) {
            cairo_arc(context, x, y, 5 * u, 0, 2 * std::numbers::pi);
            fillVertical(context, y - 5 * u, y + 5 * u,
                         {{0, palette::steelLight}, {1, palette::steelDark}});
            cairo_set_line_width(context, 1.5 * u);
            setColour(context, palette::ink.withAlpha(0.8));
            cairo_stroke(context);
        }
    }
}

}  // namespace

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

void drawAppIcon(cairo_t* context, const Rect& bounds) {
    const double side = std::min(bounds.width, bounds.height);
    // Drawn on a 256-unit square; the margin, whole pixels, keeps the rim sharp at every size.
    const double u = side / 256;
    const Rect outer = bounds.inset(std::round(std::max(1.0, 8 * u)));
    const double radius = 46 * u;
    roundedRectPath(context, outer, radius);
    setColour(context, palette::ink);
    cairo_fill(context);
    if (side < kSteelRimFrom) {
        // A plain plate inside a one-pixel edge, and the medallion's face and star alone.
        const Rect plate = outer.inset(1);
        roundedRectPath(context, plate, radius - 1);
        fillVertical(context, plate.y, plate.bottom(),
                     {{0, palette::olive.lighter(0.2)}, {1, palette::olive.darker(0.3)}});
        cairo_new_path(context);
        const double r = plate.width * 0.42;
        cairo_arc(context, bounds.centreX(), bounds.centreY(), r, 0, 2 * std::numbers::pi);
        setColour(context, palette::forest.darker(0.2));
        cairo_fill(context);
        drawStar(context, bounds.centreX(), bounds.centreY() + r * 0.05, r * 0.9, palette::gold);
        return;
    }

    // The steel rim inside the dark edge, then the plate's face inside it.
    const bool detailed = side >= kDetailedFrom;
    const double rim = (detailed ? 10 : 16) * u;
    const Rect steel = outer.inset(rim * 0.35);
    roundedRectPath(context, steel, radius - rim * 0.35);
    fillVertical(context, steel.y, steel.bottom(),
                 {{0, palette::steelLight}, {0.5, palette::steel}, {1, palette::steelDark}});
    cairo_new_path(context);
    const Rect plate = outer.inset(rim);
    const double plateRadius = std::max(0.0, radius - rim);

    cairo_save(context);
    roundedRectPath(context, plate, plateRadius);
    cairo_clip(context);
    if (detailed) {
        duskSky(context, plate, plate.bottom());
        landscape(context, plate, u);
    } else {
        cairo_rectangle(context, plate.x, plate.y, plate.width, plate.height);
        fillVertical(context, plate.y, plate.bottom(),
                     {{0, palette::olive.lighter(0.2)}, {1, palette::olive.darker(0.3)}});
        cairo_new_path(context);
    }
    cairo_restore(context);
    roundedRectPath(context, plate, plateRadius);
    cairo_set_line_width(context, std::max(1.0, 2.5 * u));
    setColour(context, palette::ink.withAlpha(0.85));
    cairo_stroke(context);

    if (detailed) {
        rivets(context, plate, u);
        medallion(context, bounds.centreX(), bounds.y + 90 * u, 58 * u);
    } else {
        medallion(context, bounds.centreX(), bounds.centreY(), plate.width * 0.45);
    }
}

std::vector<Picture> appIconPictures() {
    std::vector<Picture> pictures;
    for (int size : appIconSizes())
        pictures.push_back({"app_icon/" + std::to_string(size) + ".png", size, size, drawAppIcon});
    return pictures;
}

}  // namespace assetgen
