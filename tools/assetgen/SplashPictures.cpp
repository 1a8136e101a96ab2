/*
 * Paints the loading backdrop, the title landscape, the logo badge and the play button with cairo,
 * strictly back to front, so the order of the calls decides what covers what. Small shapes scale
 * with a unit taken from their size, while the large pictures mix fractions of their bounds with
 * fixed pixel offsets. The silhouettes, the fence and the light beams save and restore the
 * context; the other pictures leave their last colour and line width set on it. Gradient fills are
 * treated as keeping their path, which is then cleared or stroked.
 */
#include "SplashPictures.h"

#include <cmath>
#include <numbers>

#include "SystemFonts.h"
#include "TypeFace.h"

namespace assetgen {

namespace {

// Shared by both screens: the loading screen sets it at a fixed size of 46, while the logo fits
// its size to the plate, so a longer title needs checking on the loading screen.
constexpr const char* kTitle = "STEEL VANGUARD";

// A watchtower on four legs with a roofed hut, standing on `groundY`.
void watchtower(cairo_t* context, double cx, double groundY, double height, const Colour& colour) {
    // One hundredth of the height, so every offset below is a percentage: a tower 120 high has u =
    // 1.2 and its roof tip 120 above the ground.
    const double u = height / 100;
    cairo_save(context);
    setColour(context, colour);
    cairo_set_line_width(context, 3 * u);
    // The legs lean inwards and end 70 units up. The hut's lower edge is at 68, so it hides their
    // tops without a gap.
    cairo_move_to(context, cx - 16 * u, groundY);
    cairo_line_to(context, cx - 10 * u, groundY - 70 * u);
    cairo_move_to(context, cx + 16 * u, groundY);
    cairo_line_to(context, cx + 10 * u, groundY - 70 * u);
    cairo_move_to(context, cx - 15 * u, groundY - 8 * u);
    cairo_line_to(context, cx + 12 * u, groundY - 40 * u);
    cairo_move_to(context, cx + 15 * u, groundY - 8 * u);
    cairo_line_to(context, cx - 12 * u, groundY - 40 * u);
    cairo_stroke(context);
    cairo_rectangle(context, cx - 16 * u, groundY - 86 * u, 32 * u, 18 * u);
    cairo_fill(context);
    cairo_move_to(context, cx - 22 * u, groundY - 86 * u);
    cairo_line_to(context, cx, groundY - 100 * u);
    cairo_line_to(context, cx + 22 * u, groundY - 86 * u);
    cairo_close_path(context);
    cairo_fill(context);
    cairo_restore(context);
}

// A fence of posts and sagging wire along `groundY` across the whole width.
void wireFence(cairo_t* context, const Rect& bounds, double groundY, const Colour& colour) {
    cairo_save(context);
    setColour(context, colour);
    const double spacing = 120;
    cairo_set_line_width(context, 5);
    // Goes one spacing past the right edge because the last span of wire starts inside the bounds
    // and needs a post at its far end. With x = 0 and a width of 960 the last wire starts at 860
    // and the last post stands at 980.
    for (double x = bounds.x + 20; x < bounds.x + bounds.width + spacing; x += spacing) {
        cairo_move_to(context, x, groundY + 6);
        cairo_line_to(context, x + 3, groundY - 46);
    }
    // The posts are stroked before the width changes, since cairo applies the line width at the
    // stroke and not when the path is built.
    cairo_stroke(context);
    cairo_set_line_width(context, 1.6);
    for (double wire : {-40.0, -26.0, -12.0}) {
        for (double x = bounds.x + 20; x < bounds.x + bounds.width; x += spacing) {
            cairo_move_to(context, x + 3, groundY + wire);
            // Both control points hang 6 below the ends, so the curve sags three quarters of that,
            // 4.5, at its middle. The barbs use this same 4.5; changing one means changing the
            // other.
            cairo_curve_to(context, x + spacing * 0.35, groundY + wire + 6, x + spacing * 0.65,
                           groundY + wire + 6, x + spacing + 3, groundY + wire);
            // Barbs.
            for (double b = 0.25; b < 1; b += 0.25) {
                const double bx = x + 3 + spacing * b;
                const double by = groundY + wire + 4.5;
                cairo_move_to(context, bx - 3, by - 3);
                cairo_line_to(context, bx + 3, by + 3);
                cairo_move_to(context, bx + 3, by - 3);
                cairo_line_to(context, bx - 3, by + 3);
            }
        }
    }
    // One stroke for all wires and barbs, so a translucent colour does not darken where they
    // cross.
    cairo_stroke(context);
    cairo_restore(context);
}

// A soft beam of light from (x, y) at `angle` radians from straight up.
void searchlight(cairo_t* context, double x, double y, double angle, double length) {
    const double spread = 0.07;
    // The angle is measured from straight up with y pointing down, hence sine for x and negated
    // cosine for y. A positive angle leans the beam to the right.
    const double dx1 = std::sin(angle - spread) * length;
    const double dy1 = -std::cos(angle - spread) * length;
    const double dx2 = std::sin(angle + spread) * length;
    const double dy2 = -std::cos(angle + spread) * length;
    cairo_save(context);
    cairo_move_to(context, x, y);
    cairo_line_to(context, x + dx1, y + dy1);
    cairo_line_to(context, x + dx2, y + dy2);
    cairo_close_path(context);
    // The gradient ends at the middle of the far edge, where the light has faded to nothing, so
    // the triangle shows no hard end.
    fillGradient(context, x, y, x + (dx1 + dx2) / 2, y + (dy1 + dy2) / 2,
                 {{0, palette::sandLight.withAlpha(0.30)}, {1, palette::sandLight.withAlpha(0)}});
    // The path is not part of the state that cairo_restore brings back, so it has to be cleared by
    // hand.
    cairo_new_path(context);
    cairo_restore(context);
}

}  // namespace

// Each part is filled separately and overlaps its neighbour slightly to avoid seams: the hull
// starts at 13 units, inside tracks 14 high. A translucent colour would therefore show darker
// bands at the overlaps.
void tankSilhouette(cairo_t* context, double x, double groundY, double length,
                    const Colour& colour) {
    const double u = length / 100;
    cairo_save(context);
    setColour(context, colour);
    // Tracks.
    roundedRectPath(context, {x, groundY - 14 * u, 100 * u, 14 * u}, 7 * u);
    cairo_fill(context);
    // Hull.
    cairo_move_to(context, x + 4 * u, groundY - 13 * u);
    cairo_line_to(context, x + 10 * u, groundY - 24 * u);
    cairo_line_to(context, x + 88 * u, groundY - 24 * u);
    cairo_line_to(context, x + 98 * u, groundY - 13 * u);
    cairo_close_path(context);
    cairo_fill(context);
    // Turret and barrel.
    cairo_move_to(context, x + 30 * u, groundY - 24 * u);
    cairo_line_to(context, x + 36 * u, groundY - 36 * u);
    cairo_line_to(context, x + 66 * u, groundY - 36 * u);
    cairo_line_to(context, x + 72 * u, groundY - 24 * u);
    cairo_close_path(context);
    cairo_fill(context);
    // The barrel starts inside the sloping turret front and ends at 118 units. For a length of
    // 190, u is 1.9 and the muzzle lies 224.2 to the right of x.
    cairo_rectangle(context, x + 66 * u, groundY - 33 * u, 52 * u, 4 * u);
    cairo_fill(context);
    cairo_rectangle(context, x + 46 * u, groundY - 41 * u, 10 * u, 5 * u);
    cairo_fill(context);
    cairo_restore(context);
}

void duskSky(cairo_t* context, const Rect& area, double horizonY) {
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    // The stops are fractions of the way from the top of the area to the horizon, not of the
    // area's height. With a horizon 500 below the top, the 0.45 stop lies at 225.
    fillVertical(context, area.y, horizonY,
                 {{0, Colour::hex(0x46545C)},
                  {0.45, Colour::hex(0x8C8F7E)},
                  {0.8, Colour::hex(0xD9B77A)},
                  {1, Colour::hex(0xF0CF8C)}});
    cairo_new_path(context);
}

void drawLoadingBackground(cairo_t* context, const Rect& bounds) {
    cairo_rectangle(context, bounds.x, bounds.y, bounds.width, bounds.height);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, palette::forest}, {1, palette::darkGreen.darker(0.25)}});
    cairo_new_path(context);
    // Flat woodland camouflage, dimmed so that the plate and the title stand out.
    camouflage(context, bounds, 17,
               {palette::olive.darker(0.25), palette::darkGreen, palette::khaki.darker(0.5),
                palette::forest, palette::ink.lighter(0.08)},
               160, 75);
    // The path is laid again for a translucent layer of ink that dims the whole pattern.
    cairo_rectangle(context, bounds.x, bounds.y, bounds.width, bounds.height);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill(context);
    vignette(context, bounds, 0.65);

    // Warning bands along the top and bottom edges.
    const double band = 16;
    // The bands come after the dimming and the vignette, so they keep their full contrast at the
    // edges.
    const Colour stripe = palette::khaki.darker(0.1);
    hazardStripes(context, {bounds.x, bounds.y, bounds.width, band}, palette::ink, stripe, 18);
    hazardStripes(context, {bounds.x, bounds.bottom() - band, bounds.width, band}, palette::ink,
                  stripe, 18);

    // A faint emblem behind the percentage, and a plate that keeps the number readable.
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    cairo_set_line_width(context, 6);
    cairo_arc(context, cx, cy, 170, 0, 2 * std::numbers::pi);
    setColour(context, palette::sand.withAlpha(0.07));
    cairo_stroke(context);
    // Filled with the faint sand colour already set for the ring.
    starPath(context, cx, cy + 10, 150, 60, 5);
    cairo_fill(context);
    roundedRectPath(context, {cx - 130, cy - 42, 260, 84}, 18);
    setColour(context, palette::ink.withAlpha(0.55));
    // Keeps the path so that the border can be stroked along the same outline.
    cairo_fill_preserve(context);
    cairo_set_line_width(context, 3);
    setColour(context, palette::khaki.withAlpha(0.8));
    cairo_stroke(context);

    TypeFace face(kCondensedBoldFont, 46);
    outlinedText(context, face, kTitle, cx, bounds.y + 100, palette::sandLight, palette::khaki, 3);
}

void drawTitleBackground(cairo_t* context, const Rect& bounds) {
    duskSky(context, bounds, bounds.y + bounds.height * 0.78);

    // Low sun with a halo.
    const double sunX = bounds.x + bounds.width * 0.72;
    const double sunY = bounds.y + bounds.height * 0.66;
    // Within 30 of the centre the halo has its full strength, and from 260 outwards it is
    // transparent. The whole bounds can thus be filled without a visible rim.
    cairo_pattern_t* halo = cairo_pattern_create_radial(sunX, sunY, 30, sunX, sunY, 260);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.93, 0.72, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.93, 0.72, 0);
    cairo_rectangle(context, bounds.x, bounds.y, bounds.width, bounds.height);
    cairo_set_source(context, halo);
    cairo_fill(context);
    // Releases only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(halo);
    cairo_arc(context, sunX, sunY, 46, 0, 2 * std::numbers::pi);
    setColour(context, Colour::hex(0xFFF1C9));
    cairo_fill(context);

    // Both beams lean towards the middle and are painted before the ridges, which go over them.
    searchlight(context, bounds.x + 110, bounds.bottom() - 120, 0.45, 520);
    searchlight(context, bounds.x + bounds.width - 150, bounds.bottom() - 110, -0.35, 520);

    // Ridges from far to near, each darker and greener.
    hills(context, bounds, bounds.y + bounds.height * 0.64, 16, 3, Colour::hex(0x9A987F));
    hills(context, bounds, bounds.y + bounds.height * 0.71, 20, 5, Colour::hex(0x76794F));
    // Painted between two ridges, so it stands in front of the second and behind the third.
    watchtower(context, bounds.x + bounds.width * 0.86, bounds.y + bounds.height * 0.74, 120,
               palette::darkGreen);
    hills(context, bounds, bounds.y + bounds.height * 0.79, 14, 9, palette::olive.darker(0.1));
    tankSilhouette(context, bounds.x + 40, bounds.y + bounds.height * 0.83, 190,
                   palette::darkGreen);
    // The larger tank's barrel reaches x = 264, past this tank's start at 250, but passes above
    // its rear. Moving either tank closer can make them merge.
    tankSilhouette(context, bounds.x + 250, bounds.y + bounds.height * 0.86, 120,
                   palette::darkGreen.darker(0.1));
    hills(context, bounds, bounds.y + bounds.height * 0.88, 8, 11, palette::darkGreen);
    wireFence(context, bounds, bounds.bottom() - 22, palette::ink.withAlpha(0.85));
    // Drawn after the fence to cover the feet of its posts, which end 16 above the bottom edge.
    // The lowest barbs stay just above this strip's top at 24.
    cairo_rectangle(context, bounds.x, bounds.bottom() - 24, bounds.width, 24);
    setColour(context, palette::ink.withAlpha(0.9));
    cairo_fill(context);
    vignette(context, bounds, 0.45);
}

void drawTitleLogo(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    // The offsets are fixed: the plate ends 206 below the top and the ribbon tails at 220, plus 3
    // of outline, so lower bounds would cut the badge off.
    const Rect plate{bounds.x + 50, bounds.y + 88, bounds.width - 100, 118};

    // Ribbon tails behind the plate, notched at their ends.
    for (double side : {-1.0, 1.0}) {
        // The tail starts 10 inside the plate's edge, where the plate painted later hides the
        // joint. The outer end stops 4 short of the bounds, leaving room for half of the 6 wide
        // outline.
        const double inner = cx + side * (plate.width / 2 - 10);
        const double outer = cx + side * (bounds.width / 2 - 4);
        const double top = plate.y + 30;
        const double bottom = plate.bottom() + 14;
        cairo_move_to(context, inner, top);
        cairo_line_to(context, outer, top);
        cairo_line_to(context, outer - side * 26, (top + bottom) / 2);
        cairo_line_to(context, outer, bottom);
        cairo_line_to(context, inner, bottom);
        cairo_close_path(context);
        setColour(context, palette::ink);
        cairo_set_line_width(context, 6);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked first and the fill then covers its inner half, leaving 3 pixels
        // of ink outside the shape.
        cairo_stroke_preserve(context);
        fillVertical(context, top, bottom,
                     {{0, palette::red.lighter(0.1)}, {1, palette::red.darker(0.35)}});
        cairo_new_path(context);
    }

    bevelPanel(context, plate, 16, palette::olive);
    // A stencilled frame inside the plate.
    roundedRectPath(context, plate.inset(12), 9);
    cairo_set_line_width(context, 2);
    setColour(context, palette::sand.withAlpha(0.55));
    cairo_stroke(context);
    for (double side : {-1.0, 1.0}) {
        for (double row : {plate.y + 22, plate.bottom() - 22}) {
            cairo_arc(context, cx + side * (plate.width / 2 - 24), row, 3.5, 0,
                      2 * std::numbers::pi);
            setColour(context, palette::ink.withAlpha(0.6));
            cairo_fill(context);
        }
    }

    const double outline = 4.5;
    // The outline widens the text on both sides, so it is taken off the available width as well as
    // the margin of 60. A plate 500 wide leaves 431 for the letters.
    TypeFace face(kCondensedBoldFont,
                  fittingTextSize(kCondensedBoldFont, kTitle, 68, plate.width - 60 - 2 * outline));
    outlinedText(context, face, kTitle, cx, plate.bottom() - 34, palette::sandLight, palette::gold,
                 outline);

    // The medallion with its star over the plate's top edge, flanked by two small stars.
    const double medallionY = bounds.y + 58;
    const double radius = 50;
    // Discs of radius 50, 45 and 37 on top of each other leave an ink rim and a steel ring. The
    // medallion reaches 20 below the plate's top edge, so it must follow the plate.
    cairo_arc(context, cx, medallionY, radius, 0, 2 * std::numbers::pi);
    setColour(context, palette::ink);
    cairo_fill(context);
    cairo_arc(context, cx, medallionY, radius - 5, 0, 2 * std::numbers::pi);
    fillVertical(context, medallionY - radius, medallionY + radius,
                 {{0, palette::steelLight}, {1, palette::steelDark}});
    // Without this the next arc would be joined to the steel disc's path.
    cairo_new_path(context);
    cairo_arc(context, cx, medallionY, radius - 13, 0, 2 * std::numbers::pi);
    setColour(context, palette::forest);
    cairo_fill(context);
    drawStar(context, cx, medallionY + 2, radius - 16, palette::gold);
    drawStar(context, cx - 110, plate.y + 4, 17, palette::gold);
    drawStar(context, cx + 110, plate.y + 4, 17, palette::gold);
}

void drawPlayButton(cairo_t* context, const Rect& bounds) {
    const Rect button = bounds.inset(6);
    // The button's body is 6 shorter than its area, which puts its middle 3 higher; the rivets
    // below subtract the same 3.
    glossyButton(context, {button.x, button.y, button.width, button.height - 6}, 30,
                 palette::orange);
    // Rivets at both ends.
    for (double side : {-1.0, 1.0}) {
        const double x = button.centreX() + side * (button.width / 2 - 26);
        cairo_arc(context, x, button.centreY() - 3, 5, 0, 2 * std::numbers::pi);
        fillVertical(context, button.centreY() - 8, button.centreY() + 2,
                     {{0, palette::goldLight}, {1, palette::orangeDark}});
        cairo_set_line_width(context, 1.5);
        setColour(context, palette::ink.withAlpha(0.7));
        // Outlines the circle still left from the gradient fill and clears it before the next
        // rivet.
        cairo_stroke(context);
    }
}

}  // namespace assetgen
