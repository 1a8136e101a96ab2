/*
 * Draws the confirm window, the progress bar and the tutorial's skip button, arrow and officer
 * with cairo. Each function paints back to front within the bounds it is given and needs no other
 * to run first, and some are used for the upgrade window too. A gradient fill keeps the path, so
 * an outline or cairo_new_path has to follow and clear it. Line width and colour stay on the
 * context after a call, which is why they are set again before a stroke.
 */
#include "WindowPictures.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// A dark rounded outline around the current path's shape, kept as the current path is cleared.
void inkOutline(cairo_t* context, double width) {
    setColour(context, palette::ink);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

// Rivets in the four corners of `rect`, `inset` points in.
void cornerRivets(cairo_t* context, const Rect& rect, double inset, double radius) {
    for (double x : {rect.x + inset, rect.x + rect.width - inset}) {
        for (double y : {rect.y + inset, rect.bottom() - inset}) {
            cairo_arc(context, x, y, radius, 0, 2 * kPi);
            // The fill keeps the circle in the path, and the stroke below outlines and clears it.
            // Without that clearing, a line would join each rivet to the next.
            fillVertical(context, y - radius, y + radius,
                         {{0, palette::steelLight}, {1, palette::steelDark}});
            cairo_set_line_width(context, 1.2);
            setColour(context, palette::ink.withAlpha(0.8));
            cairo_stroke(context);
        }
    }
}

}  // namespace

void drawConfirmBackground(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(4);
    bevelPanel(context, panel, 22, palette::steel);
    const Rect inset = panel.inset(16);
    bevelPanel(context, inset, 14, palette::khaki);
    // A faint stencil stripe across the middle keeps the field from looking empty.
    cairo_save(context);
    // The clip trims 6 pixels off each end of the stripe. Its height is untouched, since it runs
    // from 30 to 14 pixels above the field's bottom.
    roundedRectPath(context, inset.inset(6), 10);
    cairo_clip(context);
    hazardStripes(context, {inset.x, inset.bottom() - 30, inset.width, 16},
                  palette::khaki.darker(0.12), palette::khaki.darker(0.2), 18);
    cairo_restore(context);
    // The rivets sit on the steel rim, outside the clip, so they have to wait for cairo_restore.
    cornerRivets(context, panel, 9, 3.5);
}

void drawConfirmTitle(cairo_t* context, const Rect& bounds) {
    const Rect plate = bounds.inset(3);
    // Ribbon tails behind both ends.
    for (double side : {-1.0, 1.0}) {
        // x is the plate's outer edge and `side` points outwards, so one set of points serves both
        // ends. With the left edge at 3, the tail reaches in to 33 and out to 1, and its notch is
        // at 11.
        const double x = side < 0 ? plate.x : plate.x + plate.width;
        cairo_move_to(context, x - side * 30, plate.y + 10);
        cairo_line_to(context, x + side * 2, plate.y + 10);
        cairo_line_to(context, x - side * 8, plate.centreY() + 4);
        cairo_line_to(context, x + side * 2, plate.bottom() - 2);
        cairo_line_to(context, x - side * 30, plate.bottom() - 2);
        cairo_close_path(context);
        setColour(context, palette::forest.darker(0.2));
        cairo_fill_preserve(context);
        inkOutline(context, 2);
    }
    // Painted last, the plate starts 18 pixels in and covers the inner 12 of each tail's 30, so
    // the tails seem to come from behind it.
    bevelPanel(context, {plate.x + 18, plate.y, plate.width - 36, plate.height - 4}, 12,
               palette::olive);
}

void drawConfirmYesButton(cairo_t* context, const Rect& bounds) {
    const Rect button = bounds.inset(4);
    glossyButton(context, {button.x, button.y, button.width, button.height - 4}, 18,
                 palette::oliveLight.darker(0.1));
}

void drawConfirmNoButton(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    // The centre is raised by 1 to make room for the shadow, which lies 2 lower than the disc. At
    // 60 x 60, r is 27, the disc spans y 2 to 56 and the shadow ends at 58.
    const double cy = bounds.centreY() - 1;
    const double r = std::min(bounds.width, bounds.height) / 2 - 3;
    cairo_arc(context, cx, cy + 2, r, 0, 2 * kPi);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill(context);
    rimmedDisc(context, cx, cy, r, 3, {{0, palette::redLight}, {1, palette::red.darker(0.3)}});
    const double arm = r * 0.45;
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    // The cross is drawn twice, wide in ink and then narrower in white. At r 27 the widths are
    // 11.3 and 6.5, which leaves a dark edge of about 2.4 pixels, also around the round ends.
    for (const auto& [width, colour] :
         {std::pair{r * 0.42, palette::ink}, std::pair{r * 0.24, palette::white}}) {
        cairo_move_to(context, cx - arm, cy - arm);
        cairo_line_to(context, cx + arm, cy + arm);
        cairo_move_to(context, cx + arm, cy - arm);
        cairo_line_to(context, cx - arm, cy + arm);
        cairo_set_line_width(context, width);
        setColour(context, colour);
        cairo_stroke(context);
    }
}

void drawProgressBarBack(cairo_t* context, const Rect& bounds) {
    const Rect trough = bounds.inset(1);
    // A radius of half the height makes the ends full half circles. The inner trough does the same
    // with its own height, so the dark rim is an even 3 pixels all round.
    roundedRectPath(context, trough, trough.height / 2);
    setColour(context, palette::ink);
    cairo_fill(context);
    const Rect inner = trough.inset(3);
    roundedRectPath(context, inner, inner.height / 2);
    fillVertical(context, inner.y, inner.bottom(),
                 {{0, palette::steelDark.darker(0.4)}, {1, palette::steelDark}});
    // No outline follows the fill, so the trough's shape is dropped here instead of being left for
    // the next drawing on this context.
    cairo_new_path(context);
}

void drawProgressBarFill(cairo_t* context, const Rect& bounds) {
    shinyBar(context, bounds,
             {{0, palette::goldLight}, {0.5, palette::gold}, {1, palette::orange}});
}

void drawUpgradeBarIcon(cairo_t* context, const Rect& bounds) {
    const double w = bounds.width;
    const double h = bounds.height;
    // All points are fractions of the bounds, mirrored about 0.5, so the arrow stretches with the
    // picture. The 6% margins leave room for the outline, half of which falls outside the shape.
    cairo_move_to(context, bounds.x + w * 0.5, bounds.y + h * 0.06);
    cairo_line_to(context, bounds.x + w * 0.94, bounds.y + h * 0.52);
    cairo_line_to(context, bounds.x + w * 0.68, bounds.y + h * 0.52);
    cairo_line_to(context, bounds.x + w * 0.68, bounds.y + h * 0.94);
    cairo_line_to(context, bounds.x + w * 0.32, bounds.y + h * 0.94);
    cairo_line_to(context, bounds.x + w * 0.32, bounds.y + h * 0.52);
    cairo_line_to(context, bounds.x + w * 0.06, bounds.y + h * 0.52);
    cairo_close_path(context);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, palette::goldLight}, {1, palette::orange}});
    inkOutline(context, 2.5);
}

void drawTutorialSkipButton(cairo_t* context, const Rect& bounds) {
    const Rect button = bounds.inset(4);
    glossyButton(context, {button.x, button.y, button.width, button.height - 4}, 14,
                 palette::steel);
}

void drawTutorialArrow(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double top = bounds.y + 4;
    const double tip = bounds.bottom() - 4;
    // Shaft and head are half widths: at 100 pixels wide the shaft measures 28 and the head 72.
    // The head's length, 42% of the height, is measured up from the tip.
    const double shaft = bounds.width * 0.14;
    const double head = bounds.width * 0.36;
    const double neck = tip - bounds.height * 0.42;
    cairo_move_to(context, cx - shaft, top);
    cairo_line_to(context, cx + shaft, top);
    cairo_line_to(context, cx + shaft, neck);
    cairo_line_to(context, cx + head, neck);
    cairo_line_to(context, cx, tip);
    cairo_line_to(context, cx - head, neck);
    cairo_line_to(context, cx - shaft, neck);
    cairo_close_path(context);
    // The gradient's two ends differ only in x, so the shade runs from light at the left of the
    // head to orange at the right.
    fillGradient(context, cx - head, 0, cx + head, 0,
                 {{0, palette::goldLight}, {0.5, palette::gold}, {1, palette::orange}});
    inkOutline(context, 3);
}

// Paints the figure in layers, each hiding the joins of the one before: tunic, neck, head, face,
// then cap. Positions are fractions of the bounds, while the line widths are fixed pixels, so
// outlines look thicker in a smaller picture.
void drawTutorialMan(cairo_t* context, const Rect& bounds) {
    const double w = bounds.width;
    const double h = bounds.height;
    const double x = bounds.x;
    const double y = bounds.y;
    const double cx = x + w * 0.5;
    // Shoulders and tunic.
    cairo_move_to(context, x + w * 0.06, y + h);
    // Two mirrored curves meet at the centre, 55% down, and form the shoulders. The straight
    // closing line runs along the picture's bottom edge.
    cairo_curve_to(context, x + w * 0.06, y + h * 0.66, x + w * 0.2, y + h * 0.56, cx,
                   y + h * 0.55);
    cairo_curve_to(context, x + w * 0.8, y + h * 0.56, x + w * 0.94, y + h * 0.66, x + w * 0.94,
                   y + h);
    cairo_close_path(context);
    fillVertical(context, y + h * 0.55, y + h,
                 {{0, palette::olive.lighter(0.1)}, {1, palette::forest}});
    inkOutline(context, 3);
    // Collar and a row of buttons.
    cairo_move_to(context, cx - w * 0.12, y + h * 0.57);
    cairo_line_to(context, cx, y + h * 0.7);
    cairo_line_to(context, cx + w * 0.12, y + h * 0.57);
    setColour(context, palette::darkGreen);
    cairo_set_line_width(context, 4);
    cairo_stroke(context);
    for (double row : {0.76, 0.85, 0.94}) {
        cairo_arc(context, cx, y + h * row, w * 0.022, 0, 2 * kPi);
        setColour(context, palette::gold);
        cairo_fill(context);
    }
    // Shoulder boards with a star each.
    for (double side : {-1.0, 1.0}) {
        const double sx = cx + side * w * 0.3;
        roundedRectPath(context, {sx - w * 0.09, y + h * 0.6, w * 0.18, h * 0.05}, 4);
        setColour(context, palette::gold.darker(0.1));
        cairo_fill_preserve(context);
        inkOutline(context, 2);
        drawStar(context, sx, y + h * 0.625, w * 0.028, palette::goldLight);
    }
    // Neck and head.
    cairo_rectangle(context, cx - w * 0.07, y + h * 0.46, w * 0.14, h * 0.1);
    setColour(context, palette::sand.darker(0.15));
    cairo_fill(context);
    // A unit circle under this scale becomes an ellipse. The scale is undone before the outline
    // because cairo keeps the finished path but applies the current scale to the pen, which would
    // blow up the line width of 3.
    cairo_save(context);
    cairo_translate(context, cx, y + h * 0.36);
    cairo_scale(context, w * 0.17, h * 0.13);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    fillVertical(context, y + h * 0.23, y + h * 0.49,
                 {{0, palette::sandLight}, {1, palette::sand}});
    inkOutline(context, 3);
    // Eyes looking left, a moustache.
    for (double ex : {-0.08, 0.04}) {
        cairo_arc(context, cx + w * ex, y + h * 0.35, w * 0.017, 0, 2 * kPi);
        setColour(context, palette::ink);
        cairo_fill(context);
    }
    cairo_move_to(context, cx - w * 0.11, y + h * 0.42);
    cairo_curve_to(context, cx - w * 0.05, y + h * 0.395, cx + w * 0.03, y + h * 0.395,
                   cx + w * 0.07, y + h * 0.42);
    setColour(context, palette::khaki.darker(0.5));
    cairo_set_line_width(context, 5);
    cairo_stroke(context);
    // Peaked cap: crown, band, badge and visor.
    cairo_move_to(context, cx - w * 0.24, y + h * 0.27);
    cairo_curve_to(context, cx - w * 0.26, y + h * 0.12, cx + w * 0.26, y + h * 0.12, cx + w * 0.24,
                   y + h * 0.27);
    cairo_close_path(context);
    fillVertical(context, y + h * 0.14, y + h * 0.27,
                 {{0, palette::olive.lighter(0.15)}, {1, palette::olive.darker(0.1)}});
    inkOutline(context, 3);
    // The band covers 24.5% to 28.5% of the height and so hides the crown's lower edge at 27%.
    cairo_rectangle(context, cx - w * 0.22, y + h * 0.245, w * 0.44, h * 0.04);
    setColour(context, palette::red.darker(0.2));
    cairo_fill_preserve(context);
    inkOutline(context, 2);
    drawStar(context, cx, y + h * 0.2, w * 0.045, palette::gold);
    // The visor reaches 0.26 of the width to the left but only 0.12 to the right, in line with the
    // turned face. The path is left open; cairo_fill closes it by itself.
    cairo_move_to(context, cx - w * 0.26, y + h * 0.29);
    cairo_curve_to(context, cx - w * 0.2, y + h * 0.32, cx + w * 0.06, y + h * 0.32, cx + w * 0.12,
                   y + h * 0.29);
    cairo_line_to(context, cx - w * 0.26, y + h * 0.285);
    setColour(context, palette::ink);
    cairo_fill(context);
}

}  // namespace assetgen
