/*
 * Draws the end-of-battle pictures with cairo, placing and sizing nearly everything as fractions
 * of the bounds it is given, so one function serves pictures of different sizes. Small shape
 * helpers build a rifle, ribbon, wreath and helmet, and the public functions choose among them by
 * the outcome and paint from back to front. Because y grows downwards, positive angles turn
 * clockwise on the screen, which decides what points up or down. The functions keep nothing
 * between calls except what they leave set on the cairo context.
 */
#include "ResultPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kWood = Colour::hex(0x7A5230);
constexpr Colour kSkin = Colour::hex(0xE2B287);

// A rifle along +x from 0 to `length`; `broken` leaves a gap in the middle of its body.
void rifle(cairo_t* context, double length, const Colour& wood, const Colour& metal, bool broken) {
    // Thickness follows from the length, so the rifle keeps its proportions at any size; the
    // outline stops shrinking below a length of 250, where 0.008 of it is 2.
    const double h = length * 0.045;
    const double gap = broken ? length * 0.05 : 0;
    const double line = std::max(2.0, length * 0.008);
    // Stock.
    cairo_new_path(context);
    cairo_move_to(context, 0, -h * 1.1);
    cairo_line_to(context, length * 0.3, -h * 0.8);
    cairo_line_to(context, length * 0.3, h * 1.1);
    cairo_line_to(context, length * 0.12, h * 1.2);
    cairo_line_to(context, 0, h * 2.2);
    cairo_close_path(context);
    outlined(context, wood, line);
    // Body and fore-end.
    cairo_rectangle(context, length * 0.28, -h * 0.9, length * 0.2, h * 1.9);
    outlined(context, metal, line);
    // The gap pushes the fore-end forward, and the barrel gives up the same amount, so the muzzle
    // stays at `length`. For a broken rifle 100 long the body ends at 48, the fore-end runs from
    // 53 to 75 and the barrel from 75 to 100.
    cairo_rectangle(context, length * 0.48 + gap, -h * 0.7, length * 0.22, h * 1.5);
    outlined(context, wood, line);
    // Magazine and barrel.
    cairo_rectangle(context, length * 0.36, h, length * 0.06, h * 2.4);
    outlined(context, metal, line);
    cairo_rectangle(context, length * 0.7 + gap, -h * 0.55, length * 0.3 - gap, h * 0.7);
    outlined(context, metal.darker(0.3), line);
    cairo_rectangle(context, length * 0.95, -h * 1.25, length * 0.02, h * 0.7);
    outlined(context, metal.darker(0.3), line);
}

// A ribbon banner across `bounds` with folded ends.
void ribbon(cairo_t* context, const Rect& bounds, const Colour& colour) {
    const double fold = bounds.height * 0.35;
    const double bandTop = bounds.y + bounds.height * 0.3;
    const double bandBottom = bounds.bottom() - bounds.height * 0.12;
    // The tails come first because they reach under the band: their inner edge lies 1.6 folds in
    // from the tip, while the band already starts 1.1 folds in from the side. The middle point,
    // half a fold inwards, cuts the notch.
    for (const int side : {-1, 1}) {
        const double edge = side < 0 ? bounds.x + 2 : bounds.x + bounds.width - 2;
        const double inner = edge - side * fold * 1.6;
        cairo_new_path(context);
        cairo_move_to(context, inner, bandTop + fold * 0.4);
        cairo_line_to(context, edge, bandTop + fold * 0.4);
        cairo_line_to(context, edge - side * fold * 0.5, (bandTop + bandBottom) / 2 + fold * 0.4);
        cairo_line_to(context, edge, bandBottom + fold * 0.3);
        cairo_line_to(context, inner, bandBottom + fold * 0.3);
        cairo_close_path(context);
        outlined(context, colour.darker(0.35), 3);
    }
    const double left = bounds.x + fold * 1.1;
    const double right = bounds.x + bounds.width - fold * 1.1;
    cairo_new_path(context);
    cairo_move_to(context, left, bandTop);
    cairo_curve_to(context, left + (right - left) * 0.3, bandTop - fold * 0.5,
                   left + (right - left) * 0.7, bandTop - fold * 0.5, right, bandTop);
    cairo_line_to(context, right, bandBottom);
    cairo_curve_to(context, left + (right - left) * 0.7, bandBottom - fold * 0.5,
                   left + (right - left) * 0.3, bandBottom - fold * 0.5, left, bandBottom);
    cairo_close_path(context);
    setColour(context, palette::ink);
    // The outline is stroked before the fill, so the fill hides its inner half and about 2 of the
    // 4 units stay visible outside the band.
    cairo_set_line_width(context, 4);
    cairo_stroke_preserve(context);
    // The gradient starts 0.4 folds above the band's corners to cover the arch: control points 0.5
    // folds up lift the curve by three quarters of that, 0.375 folds.
    fillVertical(context, bandTop - fold * 0.4, bandBottom,
                 {{0, colour.lighter(0.25)}, {0.5, colour}, {1, colour.darker(0.25)}});
    cairo_new_path(context);
}

// One branch of a laurel: leaves along an arc around (cx, cy) from `from` to `to` radians.
void laurel(cairo_t* context, double cx, double cy, double radius, double from, double to) {
    // Dividing by `leaves - 1` puts the first leaf exactly on `from` and the last on `to`, so
    // there must be at least two leaves.
    const int leaves = 7;
    for (int i = 0; i < leaves; ++i) {
        const double angle = from + (to - from) * i / (leaves - 1);
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        cairo_save(context);
        cairo_translate(context, x, y);
        cairo_rotate(context, angle + (to > from ? kPi / 2 : -kPi / 2) - 0.5);
        cairo_scale(context, radius * 0.2, radius * 0.09);
        cairo_new_path(context);
        cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
        // The leaf is a unit circle squashed into an ellipse. Restoring before the outline keeps
        // the path's shape but returns the pen to normal scale, so the line is not squashed with
        // it.
        cairo_restore(context);
        outlined(context, palette::oliveLight, 1.5);
    }
}

// The arc from pi to 2 pi is the upper half of a circle, the dome. The two lines after it widen it
// from 0.45 to 0.58 of `size` on either side for the brim, and the crack is stroked on top.
void brokenHelmet(cairo_t* context, double cx, double cy, double size) {
    cairo_new_path(context);
    cairo_arc(context, cx, cy, size * 0.45, kPi, 2 * kPi);
    cairo_line_to(context, cx + size * 0.58, cy + size * 0.05);
    cairo_line_to(context, cx - size * 0.58, cy + size * 0.05);
    cairo_close_path(context);
    outlined(context, palette::steelDark, 3);
    // The crack.
    cairo_new_path(context);
    cairo_move_to(context, cx - size * 0.05, cy - size * 0.45);
    cairo_line_to(context, cx + size * 0.06, cy - size * 0.28);
    cairo_line_to(context, cx - size * 0.04, cy - size * 0.16);
    cairo_line_to(context, cx + size * 0.08, cy + size * 0.02);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
}

}  // namespace

// Cairo applies the latest transform to the points first: the rifle is centred on its own middle,
// tilted, mirrored if it is the second, then moved to the centre of the bounds. Mirroring after
// the tilt makes the pair lean opposite ways. In bounds of 100 by 100 the rifle is about 113 long
// and tilted about 37 degrees, reaching about 45 to either side of the centre.
void drawResultGun(cairo_t* context, const Rect& bounds, bool second, bool defeat) {
    const double length = std::hypot(bounds.width, bounds.height) * 0.8;
    const double tilt = std::atan2(bounds.height * 0.75, bounds.width);
    cairo_save(context);
    cairo_translate(context, bounds.centreX(), bounds.centreY());
    if (second) {
        cairo_scale(context, -1, 1);
    }
    // The winner's rifles point up; the loser's hang down.
    cairo_rotate(context, defeat ? tilt : -tilt);
    cairo_translate(context, -length / 2, 0);
    if (defeat) {
        rifle(context, length, kWood.darker(0.45), palette::steelDark.darker(0.2), true);
    } else {
        rifle(context, length, kWood, palette::steelDark, false);
    }
    cairo_restore(context);
}

void drawResultTitle(cairo_t* context, const Rect& bounds, bool defeat) {
    ribbon(context, bounds.inset(3), defeat ? palette::steel : palette::red);
    // The emblem crowns the band, leaving its middle to the game's "Victory" or "Defeat".
    const double cx = bounds.centreX();
    const double cy = bounds.y + bounds.height * 0.2;
    const double r = bounds.height * 0.2;
    if (defeat) {
        brokenHelmet(context, cx, cy + r * 0.45, r * 1.5);
        return;
    }
    // The two branches mirror each other about the vertical axis. Each starts just beside the
    // bottom of the circle and climbs its own side, leaving the top quarter open between 1.25 pi
    // and 1.75 pi.
    laurel(context, cx, cy, r, kPi * 0.55, kPi * 1.25);
    laurel(context, cx, cy, r, kPi * 0.45, -kPi * 0.25);
    drawStar(context, cx, cy, r * 0.72, palette::gold);
}

void drawResultStar(cairo_t* context, const Rect& bounds) {
    const double r = std::min(bounds.width, bounds.height) / 2 - 4;
    // The glow fades to nothing at `r + 4`, half the shorter side, so it is not cut off at the
    // canvas edge. Beyond that radius the gradient repeats its last, transparent stop, so painting
    // the whole canvas adds nothing there.
    cairo_pattern_t* glow = cairo_pattern_create_radial(bounds.centreX(), bounds.centreY(), r * 0.3,
                                                        bounds.centreX(), bounds.centreY(), r + 4);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.86, 0.48, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.86, 0.48, 0);
    cairo_set_source(context, glow);
    cairo_paint(context);
    cairo_pattern_destroy(glow);
    drawStar(context, bounds.centreX(), bounds.centreY() + r * 0.06, r * 0.92, palette::gold);
}

void drawResultStarSlot(cairo_t* context, const Rect& bounds) {
    // An empty socket a star drops into: a dark steel star, sunk and unlit.
    const double r = std::min(bounds.width, bounds.height) / 2 - 4;
    // The centre matches that of drawResultStar, and 0.86 is a little less than its 0.92, so in
    // bounds of equal size the star covers its slot. Change both together.
    drawStar(context, bounds.centreX(), bounds.centreY() + r * 0.06, r * 0.86,
             palette::steelDark.darker(0.25));
}

void drawDefeatHead(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY() + bounds.height * 0.04;
    const double r = std::min(bounds.width, bounds.height) * 0.42;
    cairo_new_path(context);
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    outlined(context, kSkin, 4);
    // Bandage round the forehead with a red stain.
    cairo_save(context);
    // Clipping 2 inside the head trims the straight bandage to the round skull and spares the
    // head's outline. The clip must be undone before the face is drawn, which the restore below
    // does.
    cairo_arc(context, cx, cy, r - 2, 0, 2 * kPi);
    cairo_clip(context);
    cairo_rectangle(context, cx - r, cy - r * 0.72, 2 * r, r * 0.42);
    outlined(context, Colour::hex(0xF1EEE4), 3);
    cairo_new_path(context);
    cairo_arc(context, cx + r * 0.35, cy - r * 0.52, r * 0.12, 0, 2 * kPi);
    setColour(context, palette::red);
    cairo_fill(context);
    cairo_restore(context);
    // Closed eyes and a frown.
    setColour(context, palette::ink);
    cairo_set_line_width(context, std::max(2.0, r * 0.06));
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(context);
        // Running backwards from pi to 0 passes through the bottom of the circle, so the lids sag.
        // The mouth's arc passes through the top instead, which turns its ends down.
        cairo_arc_negative(context, cx + side * r * 0.36, cy - r * 0.02, r * 0.13, kPi, 0);
        cairo_stroke(context);
    }
    cairo_new_path(context);
    cairo_arc(context, cx, cy + r * 0.62, r * 0.3, kPi * 1.15, kPi * 1.85);
    cairo_stroke(context);
}

void drawResultContinueButton(cairo_t* context, const Rect& bounds) {
    glossyButton(context, bounds.inset(2), bounds.height * 0.3, palette::orange);
}

}  // namespace assetgen
