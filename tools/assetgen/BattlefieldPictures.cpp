/*
 * Paints a battlefield's ground in layers, from flat colour and blotches up to sandbags, wire and
 * a closing vignette. drawBattlefield takes its colours from groundOf and a seed from the terrain,
 * then calls the helpers in an order where later layers cover earlier ones. Tufts, craters and
 * bushes draw from one generator in turn, so the result is repeatable, but a draw added early
 * moves what comes after. The road has a generator of its own.
 */
#include "BattlefieldPictures.h"

#include <cmath>
#include <numbers>

#include "Random.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

struct Ground {
    Colour base;
    Colour patches[4];
    Colour road;
    Colour bush;
};

// Terrain other than meadow gets the second set of colours, so a newly added terrain would take it
// silently until it has a branch here.
Ground groundOf(Terrain terrain) {
    if (terrain == Terrain::meadow) {
        // Lighter than the player's olive uniforms, so that they stand out.
        return {Colour::hex(0x8C9C56),
                {Colour::hex(0x809250), Colour::hex(0x98A862), Colour::hex(0x7A8B4A),
                 Colour::hex(0x9DA566)},
                Colour::hex(0xA48D5E),
                Colour::hex(0x3F5126)};
    }
    return {Colour::hex(0xA89A63),
            {Colour::hex(0x9C8E5A), Colour::hex(0xB3A56E), Colour::hex(0x8F8552),
             Colour::hex(0xA39459)},
            Colour::hex(0xC2AE7E),
            Colour::hex(0x5F6B33)};
}

// A winding band across the field from left to right.
void road(cairo_t* context, const Rect& bounds, double y, double width, uint64_t seed,
          const Colour& colour) {
    Random random(seed);
    const double phase = random.between(0, 2 * kPi);
    const double amplitude = bounds.height * random.between(0.08, 0.14);
    cairo_new_path(context);
    const int steps = 40;
    // 41 points trace 2.3 pi of a sine, a little more than one full wave. The first cairo_line_to
    // acts as a move, because the path was just cleared.
    for (int i = 0; i <= steps; ++i) {
        const double u = static_cast<double>(i) / steps;
        cairo_line_to(context, bounds.x + u * bounds.width,
                      y + amplitude * std::sin(u * 2.3 * kPi + phase));
    }
    cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // The wider stroke goes first and shows as a darker shoulder of 4 pixels on each side of the
    // road. Preserving the path lets the next stroke follow the same line.
    cairo_set_line_width(context, width + 8);
    setColour(context, colour.darker(0.12).withAlpha(0.6));
    cairo_stroke_preserve(context);
    cairo_set_line_width(context, width);
    setColour(context, colour);
    cairo_stroke_preserve(context);
    // Wheel ruts.
    cairo_set_line_width(context, 2);
    setColour(context, colour.darker(0.2).withAlpha(0.5));
    cairo_save(context);
    cairo_translate(context, 0, -width * 0.22);
    cairo_stroke_preserve(context);
    cairo_restore(context);
    cairo_save(context);
    cairo_translate(context, 0, width * 0.22);
    cairo_stroke(context);
    cairo_restore(context);
}

void crater(cairo_t* context, double x, double y, double radius) {
    cairo_save(context);
    cairo_translate(context, x, y);
    // Squashing y to 0.75 turns the circles into ellipses, as if seen at a slant. The save and
    // restore around it keep the scale from reaching later drawing.
    cairo_scale(context, 1, 0.75);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, radius * 1.25, 0, 2 * kPi);
    setColour(context, Colour::hex(0x8B7A55, 0.55));
    cairo_fill(context);
    cairo_arc(context, 0, 0, radius, 0, 2 * kPi);
    setColour(context, Colour::hex(0x4A4030, 0.75));
    cairo_fill(context);
    // The floor is shifted by 0.15 of the radius both ways. Its far edge then lies at 0.21 + 0.65
    // = 0.86 of the radius, still inside the pit.
    cairo_arc(context, radius * 0.15, radius * 0.15, radius * 0.65, 0, 2 * kPi);
    setColour(context, Colour::hex(0x2E281E, 0.7));
    cairo_fill(context);
    cairo_restore(context);
}

void bush(cairo_t* context, double x, double y, double radius, const Colour& colour,
          Random& random) {
    // Shadow, then overlapping leaf clumps, then a light top.
    cairo_new_path(context);
    cairo_arc(context, x + radius * 0.25, y + radius * 0.3, radius * 1.05, 0, 2 * kPi);
    setColour(context, palette::ink.withAlpha(0.25));
    cairo_fill(context);
    for (int clump = 0; clump < 5; ++clump) {
        // The generator belongs to the caller, and each clump makes four draws, so a bush advances
        // it by twenty. Changing the clump count moves the bushes that follow. A clump reaches at
        // most 0.55 + 0.65 = 1.2 of the radius from the centre.
        const double angle = random.between(0, 2 * kPi);
        const double distance = random.between(0.2, 0.55) * radius;
        cairo_new_path(context);
        cairo_arc(context, x + distance * std::cos(angle), y + distance * std::sin(angle),
                  radius * random.between(0.45, 0.65), 0, 2 * kPi);
        setColour(context, colour.lighter(random.between(0, 0.15)));
        cairo_fill_preserve(context);
        setColour(context, palette::ink.withAlpha(0.5));
        cairo_set_line_width(context, 1.2);
        cairo_stroke(context);
    }
}

// A curved row of sandbags along x, from top to bottom of the field.
void sandbagLine(cairo_t* context, double x, double top, double bottom, double bulge) {
    const double bag = 26;
    // Bags 26 long follow every 14.3 pixels, so each covers part of the one before. If bottom is
    // not below top the loop never runs, which also keeps the division for u away from zero.
    for (double y = top; y < bottom; y += bag * 0.55) {
        const double u = (y - top) / (bottom - top);
        // The sine is zero at both ends and 1 in the middle, so bulge is the largest sideways
        // shift. A negative value bows the line to the left.
        const double bx = x + bulge * std::sin(u * kPi);
        for (const double offset : {0.0, 14.0}) {
            cairo_save(context);
            // The second column sits 14 to the right and about half a step lower, 7 pixels, so its
            // bags cover the joints of the first like brickwork.
            cairo_translate(context, bx + offset, y + (offset > 0 ? bag * 0.27 : 0));
            roundedRectPath(context, {-8, -bag / 2, 16, bag}, 6);
            cairo_restore(context);
            setColour(context, palette::khaki.darker(offset > 0 ? 0.12 : 0));
            cairo_fill_preserve(context);
            setColour(context, palette::ink.withAlpha(0.7));
            cairo_set_line_width(context, 1.3);
            cairo_stroke(context);
        }
    }
}

// Posts with barbed wire between them along x.
void wire(cairo_t* context, double x, double top, double bottom) {
    const double step = 60;
    cairo_set_line_width(context, 1.1);
    for (double y = top; y < bottom; y += step) {
        setColour(context, palette::ink.withAlpha(0.55));
        cairo_new_path(context);
        for (int loop = 0; loop < 6; ++loop) {
            const double ly = y + loop * step / 6;
            cairo_arc(context, x, ly + step / 12, step / 11, 0, 2 * kPi);
            // Without a new subpath cairo would join each ring to the next with a straight line.
            // Rings of radius 5.5 every 10 pixels overlap slightly and read as a coil.
            cairo_new_sub_path(context);
        }
        cairo_stroke(context);
        cairo_rectangle(context, x - 2.5, y - 2.5, 5, 5);
        setColour(context, Colour::hex(0x5A4128));
        cairo_fill(context);
    }
}

}  // namespace

void drawBattlefield(cairo_t* context, const Rect& bounds, Terrain terrain) {
    const Ground ground = groundOf(terrain);
    const uint64_t seed = terrain == Terrain::meadow ? 41 : 97;
    setColour(context, ground.base);
    // cairo_paint covers the whole clip area, not just bounds, so it must come before the other
    // layers.
    cairo_paint(context);
    camouflage(context, bounds, seed,
               {ground.patches[0].withAlpha(0.6), ground.patches[1].withAlpha(0.6),
                ground.patches[2].withAlpha(0.6), ground.patches[3].withAlpha(0.6)},
               140, bounds.height * 0.16);
    // Fine tufts so the ground is not flat colour.
    Random random(seed * 7 + 1);
    // This generator also serves the craters and bushes below, so changing the number of tufts or
    // the draws per tuft moves all of those too.
    for (int tuft = 0; tuft < 900; ++tuft) {
        const double x = random.between(bounds.x, bounds.x + bounds.width);
        const double y = random.between(bounds.y, bounds.bottom());
        const bool dark = random.unit() < 0.6;
        setColour(context, dark ? ground.base.darker(0.25).withAlpha(0.5)
                                : ground.base.lighter(0.2).withAlpha(0.45));
        cairo_rectangle(context, x, y, 2, random.between(2, 5));
        cairo_fill(context);
    }
    road(context, bounds, bounds.height * 0.52, 46, seed + 3, ground.road);
    // Each draw into its own name: arguments of one call are evaluated in no fixed order, and
    // the pictures must come out the same from every compiler. Drawn last argument first.
    for (int i = 0; i < 14; ++i) {
        const double radius = random.between(12, 26);
        const double y = random.between(bounds.height * 0.08, bounds.height * 0.92);
        const double x = random.between(bounds.width * 0.22, bounds.width * 0.78);
        crater(context, x, y, radius);
    }
    for (int i = 0; i < 22; ++i) {
        // Bushes keep to the edges, where they hide nobody.
        const bool top = i % 2 == 0;
        // Even turns go to the top band and odd ones to the bottom, 11 bushes each. Just one of
        // the two draws runs per turn, so both cases advance the generator alike.
        const double y = top ? random.between(bounds.y + 5, bounds.height * 0.12)
                             : random.between(bounds.height * 0.88, bounds.bottom() - 5);
        const double radius = random.between(14, 26);
        const double x = random.between(bounds.x, bounds.x + bounds.width);
        bush(context, x, y, radius, ground.bush, random);
    }
    sandbagLine(context, bounds.x + 40, bounds.y + 40, bounds.bottom() - 40, 26);
    // The opposite sign of the bulge bows this line to the left, so both lines curve towards the
    // middle of the field.
    sandbagLine(context, bounds.x + bounds.width - 80, bounds.y + 40, bounds.bottom() - 40, -26);
    wire(context, bounds.x + 110, bounds.y + 30, bounds.bottom() - 30);
    wire(context, bounds.x + bounds.width - 110, bounds.y + 30, bounds.bottom() - 30);
    // Comes last so that the shading lies over every layer.
    vignette(context, bounds, 0.35);
}

}  // namespace assetgen
