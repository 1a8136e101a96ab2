/*
 * Paints the deployment window, its title ribbon and its cells straight onto a given context, with
 * positions worked out from the bounds passed in. Nothing is kept between calls, but the functions
 * leave their colour and line width set on the context. Later shapes cover earlier ones, so the
 * order of drawing within each function matters.
 */
#include "DeploymentPictures.h"

#include <numbers>

namespace assetgen {

void drawDeploymentWindow(cairo_t* context, const Rect& bounds) {
    bevelPanel(context, bounds.inset(2), 18, palette::olive);
    const Rect inner = bounds.inset(16);
    roundedRectPath(context, inner, 10);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill_preserve(context);
    setColour(context, palette::ink.withAlpha(0.6));
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // Rivets in the rim.
    const double inset = 9;
    // The rim runs from 2 to 16 units inside the bounds, so an inset of 9 centres the rivets in
    // it; adjust it if either of those changes.
    for (const double x : {bounds.x + inset, bounds.x + bounds.width - inset}) {
        for (const double y : {bounds.y + inset, bounds.bottom() - inset}) {
            cairo_new_path(context);
            cairo_arc(context, x, y, 3.2, 0, 2 * std::numbers::pi);
            setColour(context, palette::khaki);
            cairo_fill_preserve(context);
            setColour(context, palette::ink);
            cairo_set_line_width(context, 1.2);
            cairo_stroke(context);
        }
    }
}

void drawDeploymentTitle(cairo_t* context, const Rect& bounds) {
    // A ribbon: folded tails behind a plate.
    const double tail = bounds.height * 0.45;
    for (const int side : {-1, 1}) {
        const double edge = side < 0 ? bounds.x + 2 : bounds.x + bounds.width - 2;
        // Subtracting side * tail leads towards the middle at both ends. With a height of 60 the
        // tail is 27 long, so the left one runs from x + 2 to x + 29.
        const double inner = edge - side * tail;
        cairo_new_path(context);
        cairo_move_to(context, inner, bounds.y + bounds.height * 0.28);
        cairo_line_to(context, edge, bounds.y + bounds.height * 0.28);
        cairo_line_to(context, edge - side * tail * 0.4, bounds.y + bounds.height * 0.62);
        cairo_line_to(context, edge, bounds.bottom() - 2);
        cairo_line_to(context, inner, bounds.bottom() - 2);
        cairo_close_path(context);
        setColour(context, palette::forest.darker(0.2));
        cairo_fill_preserve(context);
        setColour(context, palette::ink);
        cairo_set_line_width(context, 2);
        cairo_stroke(context);
    }
    // Comes after the tails to hide their inner ends: at a height of 60 the plate starts at x +
    // 18.9, about 10 units over the left tail. It stops at 0.8 of the height, so the tails hang
    // out below.
    bevelPanel(
        context,
        {bounds.x + tail * 0.7, bounds.y + 2, bounds.width - tail * 1.4, bounds.height * 0.8}, 8,
        palette::khaki.darker(0.15));
}

void drawDeploymentCell(cairo_t* context, const Rect& bounds, bool occupied) {
    // The margin of 3 leaves room for the outline, whose outer half is at most 1.5 wide.
    const Rect cell = bounds.inset(3);
    roundedRectPath(context, cell, 8);
    setColour(context, palette::ink.withAlpha(0.55));
    cairo_fill_preserve(context);
    setColour(context, occupied ? palette::gold : palette::khaki.withAlpha(0.55));
    cairo_set_line_width(context, occupied ? 3 : 2);
    cairo_stroke(context);
    const Rect floor = cell.inset(5);
    roundedRectPath(context, floor, 5);
    if (occupied) {
        fillVertical(
            context, floor.y, floor.bottom(),
            {{0, palette::oliveLight.withAlpha(0.75)}, {1, palette::olive.withAlpha(0.9)}});
    } else {
        fillVertical(
            context, floor.y, floor.bottom(),
            {{0, palette::darkGreen.withAlpha(0.55)}, {1, palette::forest.withAlpha(0.7)}});
    }
    // Drops any floor outline still in the path, which the stroke below would otherwise draw along
    // with the ticks.
    cairo_new_path(context);
    // Corner ticks of a drop zone.
    setColour(context, occupied ? palette::goldLight : palette::khaki.withAlpha(0.7));
    cairo_set_line_width(context, 2);
    // Taken from the width for both arms, so they stay equal in a cell that is not square. Bounds
    // 64 wide give a floor of 48 and arms of 8.64.
    const double tick = floor.width * 0.18;
    for (const int sx : {0, 1}) {
        for (const int sy : {0, 1}) {
            const double x = sx == 0 ? floor.x + 3 : floor.x + floor.width - 3;
            const double y = sy == 0 ? floor.y + 3 : floor.bottom() - 3;
            const double dx = sx == 0 ? tick : -tick;
            const double dy = sy == 0 ? tick : -tick;
            cairo_move_to(context, x + dx, y);
            cairo_line_to(context, x, y);
            cairo_line_to(context, x, y + dy);
        }
    }
    // All four corners go into one stroke, so the translucent khaki does not build up where two
    // arms meet.
    cairo_stroke(context);
}

}  // namespace assetgen
