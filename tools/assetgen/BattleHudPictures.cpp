/*
 * Paints the battle screen's controls: bars, energy marks, power buttons and the versus emblem.
 * Small helpers build single shapes around a centre and a size, and the public functions combine
 * them with a frame and colours, so each drawing scales with the bounds it gets. State such as
 * affordable, selected or low arrives as an argument and changes colours or a glow, never the
 * layout. Nothing is kept between calls except what stays set on the cairo context. Shapes are
 * layered from back to front, and the path is often cleared between them because several fills
 * keep it.
 */
#include "BattleHudPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Used for full circles and for half turns. As y points down, an arc from pi to 2 pi is the upper
// half.
constexpr double kPi = std::numbers::pi;

// A lightning bolt filling a square of side `size` centred on (cx, cy).
void boltPath(cairo_t* context, double cx, double cy, double size) {
    // Offsets are fractions of half the size. For size 40 the bolt is the full 40 tall but only
    // about 23 wide, from 11 left to 11.6 right of the centre. This only builds the path and
    // leaves the painting to the caller.
    const double s = size / 2;
    cairo_new_path(context);
    cairo_move_to(context, cx + 0.15 * s, cy - s);
    cairo_line_to(context, cx - 0.55 * s, cy + 0.12 * s);
    cairo_line_to(context, cx - 0.02 * s, cy + 0.12 * s);
    cairo_line_to(context, cx - 0.2 * s, cy + s);
    cairo_line_to(context, cx + 0.58 * s, cy - 0.2 * s);
    cairo_line_to(context, cx + 0.04 * s, cy - 0.2 * s);
    cairo_close_path(context);
}

// The outline is stroked first and the fill then covers its inner half. At size 40 the line is 4
// pixels wide and 2 of them stay visible. Filling first would let the line eat into the thin tips.
void bolt(cairo_t* context, double cx, double cy, double size, const Colour& top,
          const Colour& bottom) {
    boltPath(context, cx, cy, size);
    setColour(context, palette::ink);
    cairo_set_line_width(context, std::max(1.5, size * 0.1));
    // Round joins keep the sharp tips from growing long spikes. The setting stays on the context
    // after this call.
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(context);
    fillVertical(context, cy - size / 2, cy + size / 2, {{0, top}, {1, bottom}});
    cairo_new_path(context);
}

// A trough with a dark rim, and a fill that lies inside it with rounded ends.
void barFrame(cairo_t* context, const Rect& bounds, const Colour& tint) {
    // The dark shape shows as a rim around the inner one, which lies 2 pixels further in. The
    // inner gradient is darkest at the top, so the trough looks sunken.
    const double radius = bounds.height / 2;
    roundedRectPath(context, bounds.inset(1), radius);
    setColour(context, palette::ink);
    cairo_fill(context);
    const Rect inner = bounds.inset(3);
    roundedRectPath(context, inner, inner.height / 2);
    fillVertical(context, inner.y, inner.bottom(),
                 {{0, tint.darker(0.55)}, {1, tint.darker(0.35)}});
    cairo_new_path(context);
}

// Light at the top and dark at the bottom makes the fill look raised, the reverse of the trough.
// It takes up the whole of its bounds, so the caller's size decides its length.
void barFill(cairo_t* context, const Rect& bounds, const Colour& colour) {
    roundedRectPath(context, bounds, bounds.height / 2);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, colour.lighter(0.35)}, {0.45, colour}, {1, colour.darker(0.3)}});
    cairo_new_path(context);
    // A shine along the top.
    roundedRectPath(context,
                    {bounds.x + bounds.height / 3, bounds.y + bounds.height * 0.15,
                     bounds.width - bounds.height * 2 / 3, bounds.height * 0.25},
                    bounds.height * 0.12);
    // The shine starts a third of the height in from each end, clear of the round caps. For a fill
    // 18 high it is inset by 6, begins 2.7 down and is 4.5 tall. The width has to exceed two
    // thirds of the height for any shine to be left.
    setColour(context, palette::white.withAlpha(0.35));
    cairo_fill(context);
}

// A rifle lying along +x from the origin, `length` long.
void rifle(cairo_t* context, double length, const Colour& wood) {
    // Parts are laid out as fractions of the length, with +y as the underside. At length 100 the
    // stock runs from 0 to 32, the body from 30 to 66, the magazine from 45 to 51 and the barrel
    // from 66 to 100. The overlap of stock and body hides the seam.
    const double h = length * 0.055;
    cairo_new_path(context);
    cairo_move_to(context, 0, -h);
    cairo_line_to(context, length * 0.32, -h * 0.8);
    cairo_line_to(context, length * 0.32, h * 1.3);
    cairo_line_to(context, 0, h * 1.8);
    cairo_close_path(context);
    outlined(context, wood, 1.5);
    cairo_rectangle(context, length * 0.3, -h * 0.9, length * 0.36, h * 1.7);
    outlined(context, palette::steelDark, 1.5);
    cairo_rectangle(context, length * 0.45, h * 0.6, length * 0.06, h * 2.2);
    outlined(context, palette::steelDark, 1.5);
    cairo_rectangle(context, length * 0.66, -h * 0.45, length * 0.34, h * 0.8);
    outlined(context, palette::ink.lighter(0.15), 1.5);
}

void crossedRifles(cairo_t* context, double cx, double cy, double length) {
    // Both rifles point upwards, one to the right and one to the left, each about 34 degrees from
    // the horizontal. Shifting by half the length puts their middles on the centre, where they
    // cross.
    for (const double angle : {-0.6, 0.6}) {
        cairo_save(context);
        cairo_translate(context, cx, cy);
        cairo_rotate(context, angle + (angle < 0 ? 0 : kPi));
        cairo_translate(context, -length / 2, 0);
        // The second rifle is turned by an extra half circle, which would leave its magazine on
        // top. Mirroring it across its own axis puts the magazine underneath again.
        if (angle > 0) {
            cairo_scale(context, 1, -1);
        }
        rifle(context, length, Colour::hex(0x7A5230));
        cairo_restore(context);
    }
}

// The outline starts at the left shoulder, a tenth of the height down, rises to the top centre,
// and comes back through the bottom point. The curves meet the top centre level, so there is no
// kink. The 4 pixel offsets there are fixed and do not scale with the rectangle.
void shieldPath(cairo_t* context, const Rect& r) {
    cairo_new_path(context);
    cairo_move_to(context, r.x, r.y + r.height * 0.1);
    cairo_curve_to(context, r.x + r.width * 0.3, r.y + r.height * 0.1, r.centreX() - 4, r.y,
                   r.centreX(), r.y);
    cairo_curve_to(context, r.centreX() + 4, r.y, r.x + r.width * 0.7, r.y + r.height * 0.1,
                   r.x + r.width, r.y + r.height * 0.1);
    cairo_curve_to(context, r.x + r.width, r.y + r.height * 0.6, r.centreX() + r.width * 0.2,
                   r.y + r.height * 0.85, r.centreX(), r.bottom());
    cairo_curve_to(context, r.centreX() - r.width * 0.2, r.y + r.height * 0.85, r.x,
                   r.y + r.height * 0.6, r.x, r.y + r.height * 0.1);
    cairo_close_path(context);
}

// The upper half circle forms the shell, and the lines to 0.52 of the size on each side spread it
// into a brim. The band's half width of 0.38 stays inside the shell, which is about 0.40 wide on
// each side at the band's upper edge.
void helmetIcon(cairo_t* context, double cx, double cy, double size) {
    cairo_new_path(context);
    cairo_arc(context, cx, cy, size * 0.42, kPi, 2 * kPi);
    cairo_line_to(context, cx + size * 0.52, cy + size * 0.04);
    cairo_line_to(context, cx - size * 0.52, cy + size * 0.04);
    cairo_close_path(context);
    outlined(context, palette::olive, 2);
    cairo_rectangle(context, cx - size * 0.38, cy - size * 0.12, size * 0.76, size * 0.07);
    setColour(context, palette::forest);
    cairo_fill(context);
}

// Two bars a third of the size thick cross in one path. The fill comes after the stroke, so it
// hides the outlines inside the crossing and leaves 1.5 pixels showing outside.
void plusSign(cairo_t* context, double cx, double cy, double size, const Colour& colour) {
    const double t = size / 3;
    cairo_new_path(context);
    cairo_rectangle(context, cx - size / 2, cy - t / 2, size, t);
    cairo_rectangle(context, cx - t / 2, cy - size / 2, t, size);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 3);
    cairo_stroke_preserve(context);
    setColour(context, colour);
    cairo_fill(context);
}

void flagIcon(cairo_t* context, double cx, double cy, double size) {
    const double poleX = cx - size * 0.3;
    cairo_new_path(context);
    cairo_rectangle(context, poleX - size * 0.03, cy - size * 0.45, size * 0.06, size * 0.9);
    outlined(context, palette::steelLight, 1.5);
    cairo_new_path(context);
    // The cloth begins at the pole's right edge. Its lower edge is the upper wave moved down by
    // 0.36 of the size and traced backwards, so the flag is equally tall along its length.
    // Changing one curve means changing the other.
    cairo_move_to(context, poleX + size * 0.03, cy - size * 0.42);
    cairo_curve_to(context, cx, cy - size * 0.5, cx + size * 0.2, cy - size * 0.3, cx + size * 0.42,
                   cy - size * 0.38);
    cairo_line_to(context, cx + size * 0.42, cy - size * 0.02);
    cairo_curve_to(context, cx + size * 0.2, cy + size * 0.06, cx, cy - size * 0.14,
                   poleX + size * 0.03, cy - size * 0.06);
    cairo_close_path(context);
    outlined(context, palette::orange, 2);
    starPath(context, cx + size * 0.06, cy - size * 0.23, size * 0.1, size * 0.045, 5);
    setColour(context, palette::sandLight);
    cairo_fill(context);
}

// The plane faces right. The far wing is painted before the body and the near wing after it, so
// the body seems to lie between them.
void planeIcon(cairo_t* context, double cx, double cy, double size) {
    const double s = size / 2;
    // Wings, then the body over them, then a bomb below.
    cairo_new_path(context);
    cairo_move_to(context, cx - 0.1 * s, cy - 0.1 * s);
    cairo_line_to(context, cx - 0.45 * s, cy - 0.85 * s);
    cairo_line_to(context, cx - 0.2 * s, cy - 0.85 * s);
    cairo_line_to(context, cx + 0.35 * s, cy - 0.1 * s);
    cairo_close_path(context);
    outlined(context, palette::steel, 1.8);
    cairo_new_path(context);
    cairo_save(context);
    cairo_translate(context, cx, cy);
    cairo_scale(context, 0.95 * s, 0.22 * s);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    // The scale is undone before outlining, because cairo shapes its pen by the current matrix and
    // would otherwise draw the ellipse's outline thicker along its length.
    cairo_restore(context);
    outlined(context, palette::steelLight, 1.8);
    cairo_new_path(context);
    cairo_move_to(context, cx - 0.7 * s, cy - 0.1 * s);
    cairo_line_to(context, cx - 0.95 * s, cy - 0.5 * s);
    cairo_line_to(context, cx - 0.78 * s, cy - 0.5 * s);
    cairo_line_to(context, cx - 0.5 * s, cy - 0.1 * s);
    cairo_close_path(context);
    outlined(context, palette::steel, 1.5);
    cairo_new_path(context);
    cairo_move_to(context, cx - 0.1 * s, cy + 0.1 * s);
    cairo_line_to(context, cx - 0.4 * s, cy + 0.75 * s);
    cairo_line_to(context, cx - 0.15 * s, cy + 0.75 * s);
    cairo_line_to(context, cx + 0.35 * s, cy + 0.1 * s);
    cairo_close_path(context);
    outlined(context, palette::steel.darker(0.15), 1.8);
    cairo_new_path(context);
    cairo_save(context);
    cairo_translate(context, cx + 0.25 * s, cy + 0.62 * s);
    // The bomb is tilted by about 63 degrees, so it drops steeply forwards.
    cairo_rotate(context, 1.1);
    cairo_scale(context, 0.26 * s, 0.12 * s);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    outlined(context, palette::ink.lighter(0.2), 1.5);
}

}  // namespace

// The rifles go first so that the shield hides their crossing. The shield is sized from the height
// alone: at a height of 100 it is 72 wide and 94 tall, centred across the bounds.
void drawVersusEmblem(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    crossedRifles(context, cx, bounds.centreY() + 2, bounds.width * 0.92);
    const Rect shield{cx - bounds.height * 0.36, bounds.y + 3, bounds.height * 0.72,
                      bounds.height - 6};
    shieldPath(context, shield);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 5);
    // The path is kept for the fill, which covers the inner half of this line and leaves 2.5
    // pixels of dark edge.
    cairo_stroke_preserve(context);
    fillVertical(context, shield.y, shield.bottom(),
                 {{0, palette::khaki.lighter(0.15)}, {1, palette::khaki.darker(0.3)}});
    cairo_new_path(context);
    // Split shield: the player's olive on the left, the enemy's grey on the right.
    cairo_save(context);
    shieldPath(context, shield.inset(5));
    // The clip cuts the two plain rectangles to the shield's shape, 5 pixels in, so a khaki rim
    // remains. A clip can only shrink, so the restore below is needed before the star is painted
    // over the seam.
    cairo_clip(context);
    cairo_rectangle(context, shield.x, shield.y, shield.width / 2, shield.height);
    setColour(context, palette::olive);
    cairo_fill(context);
    cairo_rectangle(context, shield.centreX(), shield.y, shield.width / 2, shield.height);
    setColour(context, Colour::hex(0x767D82));
    cairo_fill(context);
    cairo_restore(context);
    drawStar(context, cx, shield.y + shield.height * 0.45, shield.width * 0.36, palette::gold);
}

// The player, enemy and energy bars differ only in colour. Their troughs all come from barFrame
// and their fills from barFill, so a change of shape there reaches all three.
void drawPlayerBarBackground(cairo_t* context, const Rect& bounds) {
    barFrame(context, bounds, palette::olive);
}

void drawEnemyBarBackground(cairo_t* context, const Rect& bounds) {
    barFrame(context, bounds, palette::steel);
}

void drawPlayerBarFill(cairo_t* context, const Rect& bounds) {
    barFill(context, bounds, palette::orange);
}

void drawEnemyBarFill(cairo_t* context, const Rect& bounds) {
    barFill(context, bounds, palette::red);
}

void drawEnergyBarBackground(cairo_t* context, const Rect& bounds) {
    barFrame(context, bounds, palette::steelDark);
}

void drawEnergyBarFill(cairo_t* context, const Rect& bounds) {
    barFill(context, bounds, palette::gold);
}

void drawEnergyIcon(cairo_t* context, const Rect& bounds) {
    // The smaller side sets the radius, so the icon stays round in bounds of any proportion. At 44
    // pixels the dark disc has a radius of 20, the face 17.5 and the bolt is 29 tall.
    const double r = std::min(bounds.width, bounds.height) / 2 - 2;
    cairo_new_path(context);
    cairo_arc(context, bounds.centreX(), bounds.centreY(), r, 0, 2 * kPi);
    setColour(context, palette::ink);
    cairo_fill_preserve(context);
    cairo_new_path(context);
    cairo_arc(context, bounds.centreX(), bounds.centreY(), r - 2.5, 0, 2 * kPi);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, palette::steelDark.lighter(0.2)}, {1, palette::steelDark.darker(0.3)}});
    cairo_new_path(context);
    bolt(context, bounds.centreX(), bounds.centreY(), r * 1.45, palette::goldLight,
         palette::orange);
}

void drawPowerEnergyTag(cairo_t* context, const Rect& bounds, bool affordable) {
    const Colour base = affordable ? palette::forest : palette::steelDark;
    bevelPanel(context, bounds.inset(1), bounds.height / 2.5, base);
    // The bolt sits at the left end and leaves the rest of the tag free. For a height of 30 it is
    // centred 16.5 pixels in and spans about 10.6 to 22.8.
    const double size = bounds.height * 0.72;
    bolt(context, bounds.x + bounds.height * 0.55, bounds.centreY(), size,
         affordable ? palette::goldLight : palette::steelLight,
         affordable ? palette::orange : palette::steel);
}

void drawPauseButton(cairo_t* context, const Rect& bounds) {
    const Rect button = bounds.inset(2);
    bevelPanel(context, button, button.height / 2, palette::steel);
    // The bars stand from 1.5 to 0.5 bar widths either side of the centre, so the gap between them
    // is exactly one bar wide.
    const double w = button.width * 0.13;
    const double h = button.height * 0.42;
    for (const double x : {button.centreX() - w * 1.5, button.centreX() + w * 0.5}) {
        roundedRectPath(context, {x, button.centreY() - h / 2, w, h}, w / 3);
        outlined(context, palette::sandLight, 2);
    }
}

// Shares its shape with the exit button below and differs only in colour.
void drawBattleActionButton(cairo_t* context, const Rect& bounds) {
    glossyButton(context, bounds.inset(2), bounds.height * 0.3, palette::orange);
}

void drawBattleExitButton(cairo_t* context, const Rect& bounds) {
    glossyButton(context, bounds.inset(2), bounds.height * 0.3, palette::steel);
}

void drawPowerButton(cairo_t* context, const Rect& bounds, PowerIcon icon, bool selected) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    const double r = std::min(bounds.width, bounds.height) / 2 - 3;
    if (selected) {
        // The glow fades to nothing at r + 3, which is half the smaller side, so it ends at the
        // border. The discs painted later cover all of it within r, leaving a halo 3 pixels wide.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.7, cx, cy, r + 3);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.86, 0.48, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.86, 0.48, 0);
        cairo_set_source(context, glow);
        cairo_paint(context);
        // The context holds its own reference to the pattern, so this releases only the one
        // created here.
        cairo_pattern_destroy(glow);
    }
    cairo_new_path(context);
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    setColour(context, palette::ink);
    cairo_fill(context);
    // Discs of shrinking radius leave rings of the ones beneath: 3 pixels of dark edge, then 4 of
    // rim, then the face.
    cairo_arc(context, cx, cy, r - 3, 0, 2 * kPi);
    setColour(context, selected ? palette::gold : palette::khaki.darker(0.2));
    cairo_fill(context);
    cairo_arc(context, cx, cy, r - 7, 0, 2 * kPi);
    const Colour face = selected ? palette::forest.lighter(0.1) : palette::darkGreen;
    fillVertical(context, cy - r, cy + r, {{0, face.lighter(0.2)}, {1, face.darker(0.25)}});
    cairo_new_path(context);
    const double size = r * 1.25;
    // The icons are sized from r, so they stay within the face on buttons of ordinary size: at 80
    // pixels r is 37, the face 30 and half an icon about 23. A value without a case here would
    // give an empty face.
    switch (icon) {
        case PowerIcon::reinforcement:
            // The helmet is shrunk and moved down to the left, which frees the upper right for the
            // plus sign.
            helmetIcon(context, cx - size * 0.1, cy + size * 0.12, size * 0.8);
            plusSign(context, cx + size * 0.28, cy - size * 0.2, size * 0.36, palette::sandLight);
            break;
        case PowerIcon::flag:
            flagIcon(context, cx, cy, size);
            break;
        case PowerIcon::airstrike:
            planeIcon(context, cx, cy, size);
            break;
    }
}

// The inner shape lies 2 pixels in, the same inset that drawHealthFill uses, so with equal bounds
// the fill lands on it and the dark rim stays visible.
void drawHealthBack(cairo_t* context, const Rect& bounds) {
    roundedRectPath(context, bounds, bounds.height / 2.5);
    setColour(context, palette::ink);
    cairo_fill(context);
    roundedRectPath(context, bounds.inset(2), bounds.height / 4);
    setColour(context, palette::ink.lighter(0.25));
    cairo_fill(context);
}

// The flag only picks red or green. The length comes from the bounds, and the caller decides what
// counts as low.
void drawHealthFill(cairo_t* context, const Rect& bounds, bool low) {
    const Rect fill = bounds.inset(2);
    const Colour colour = low ? palette::red : Colour::hex(0x5DBB3A);
    roundedRectPath(context, fill, fill.height / 4);
    fillVertical(context, fill.y, fill.bottom(),
                 {{0, colour.lighter(0.35)}, {1, colour.darker(0.2)}});
}

}  // namespace assetgen
