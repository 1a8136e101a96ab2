/*
 * Draws the air strike's aeroplane and the rally flag frame by frame, and the buttons of the
 * stronger powers. A sheet function names the cell size, the anchor and an animation, and its
 * frame function then draws one cell from the frame's number and the frame count. Motion comes
 * from that pair alone, with no state kept between frames, so frames can be drawn in any order.
 * The frame functions measure from a cell whose left edge is at x = 0. The buttons are ordinary
 * picture rows and take the plain button as their base.
 */
#include "PowerPictures.h"

#include "BattleHudPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// A wing or tail plane: a tapered shape from the root at x (spanning `root` along the body)
// out to `span` on one side (`side` -1 up, 1 down).
void plane(cairo_t* context, double x, double y, double root, double tip, double span, double sweep,
           int side, const Colour& colour) {
    // The tip is moved left by the sweep, towards the tail, as the aeroplane flies right. The main
    // wing, with x 62, root 26, tip 14 and sweep 4, runs from 49 to 75 at the body and from 51 to
    // 65 at the tip.
    cairo_new_path(context);
    cairo_move_to(context, x + root / 2, y);
    cairo_line_to(context, x + tip / 2 - sweep, y + side * span);
    cairo_line_to(context, x - tip / 2 - sweep, y + side * span);
    cairo_line_to(context, x - root / 2, y);
    cairo_close_path(context);
    outlined(context, colour, 1.4);
}

// The x positions are fixed numbers made for the sheet's 120 wide cell, so another cell width
// needs new ones; only the height is taken from the cell.
void planeFrame(cairo_t* context, const Rect& cell, int frame, int count) {
    const double cy = cell.centreY();
    const Colour body = palette::olive;
    // Shadow on the ground far below.
    cairo_save(context);
    // A unit circle under this scale becomes an ellipse 76 wide and 12 high.
    cairo_translate(context, cell.centreX() - 10, cy + 26);
    cairo_scale(context, 38, 6);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    setColour(context, palette::ink.withAlpha(0.18));
    cairo_fill(context);
    // Wings and tail start on the body's centre line and are painted first, so that the fuselage
    // covers their roots.
    for (const int side : {-1, 1}) {
        plane(context, 62, cy, 26, 14, 42, 4, side, body.lighter(0.08));
        plane(context, 16, cy, 12, 7, 16, 3, side, body);
    }
    // Fuselage, cockpit and nose.
    cairo_save(context);
    // Points are transformed as they enter the path, so the ellipse stays when the matrix is
    // restored. Restoring before the outline is drawn keeps the line equally thick all round. The
    // body runs from x 10 to 106, just short of the hub.
    cairo_translate(context, 58, cy);
    cairo_scale(context, 48, 7.5);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    outlined(context, body.lighter(0.15), 1.6);
    cairo_save(context);
    cairo_translate(context, 70, cy);
    cairo_scale(context, 9, 4);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    outlined(context, palette::steelLight, 1.2);
    // Wing stars.
    for (const int side : {-1, 1}) {
        cairo_new_path(context);
        cairo_arc(context, 60, cy + side * 27, 6, 0, 2 * kPi);
        outlined(context, palette::sandLight, 1.2);
        starPath(context, 60, cy + side * 27, 5, 2, 5);
        setColour(context, palette::forest);
        cairo_fill(context);
    }
    // Spinning propeller: a faint disc and two blades at this frame's turn.
    const double hubX = 107;
    cairo_save(context);
    cairo_translate(context, hubX, cy);
    cairo_scale(context, 2.5, 15);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    setColour(context, palette::steelLight.withAlpha(0.35));
    cairo_fill(context);
    // The blades make half a turn in the whole animation, because two equal blades then look as
    // they did at the start and the loop has no jump. With 4 frames the angles are 0, 45, 90 and
    // 135 degrees.
    const double turn = 2 * kPi * frame / count / 2;
    // Seen from above, a turning blade only seems to change its length: 15, 10.6, 0 and -10.6. A
    // negative value swaps the two ends and gives the same line, and at 0 the hub covers what is
    // left.
    const double reach = 15 * std::cos(turn);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2.6);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(context, hubX, cy - reach);
    cairo_line_to(context, hubX, cy + reach);
    cairo_stroke(context);
    cairo_new_path(context);
    cairo_arc(context, hubX, cy, 3, 0, 2 * kPi);
    outlined(context, palette::gold, 1.2);
}

void flagFrame(cairo_t* context, const Rect& cell, int frame, int count) {
    // The pole's place repeats the anchor given in flagSheet(), 0.27 and 0.088, and must change
    // with it, or the flag would stand beside its spot. The anchor's height counts from the bottom
    // while y runs down, hence 1 - 0.088: in a cell 72 high the foot is at about 65.7.
    const double poleX = cell.width * 0.27;
    const double foot = cell.height * (1 - 0.088);
    const double top = 6;
    // Shadow and a little mound at the foot.
    cairo_save(context);
    cairo_translate(context, poleX + 2, foot);
    cairo_scale(context, 9, 3);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    outlined(context, palette::khaki.darker(0.3), 1.2);
    // The cloth, a wave travelling along it.
    const double phase = 2 * kPi * frame / count;
    const double length = cell.width - poleX - 6;
    const double height = 20;
    // The factor u is 0 at the pole and 1 at the free edge, so the cloth stays fixed to the pole
    // and swings by up to 2.6 at its end. Subtracting u makes the wave run away from the pole.
    const auto wave = [&](double u) { return 2.6 * u * std::sin(phase - u * 2 * kPi); };
    cairo_new_path(context);
    const int steps = 16;
    // After a new path the first cairo_line_to acts as a move, so the outline needs no separate
    // start.
    for (int i = 0; i <= steps; ++i) {
        const double u = static_cast<double>(i) / steps;
        cairo_line_to(context, poleX + u * length, top + 2 + wave(u));
    }
    // The lower edge is walked back towards the pole so that both edges form one ring. It uses the
    // same wave, which keeps the cloth 20 high, and is slightly shorter.
    for (int i = steps; i >= 0; --i) {
        const double u = static_cast<double>(i) / steps;
        cairo_line_to(context, poleX + u * length * 0.96, top + 2 + height + wave(u));
    }
    cairo_close_path(context);
    outlined(context, palette::orange, 1.5);
    // The star takes the wave's value at its own place, 0.45 along, and so rides with the cloth.
    starPath(context, poleX + length * 0.45, top + 2 + height / 2 + wave(0.45), 5.5, 2.3, 5);
    setColour(context, palette::sandLight);
    cairo_fill(context);
    // The pole with a gold knob.
    cairo_new_path(context);
    // The pole comes after the cloth to cover its fixed edge.
    cairo_rectangle(context, poleX - 1.6, top, 3.2, foot - top);
    outlined(context, palette::steelLight, 1.2);
    cairo_new_path(context);
    cairo_arc(context, poleX, top - 1, 2.8, 0, 2 * kPi);
    outlined(context, palette::gold, 1.2);
}

// The stronger power's button: the plain one with three gold stars along the top of its rim.
DrawPicture strongerPowerButton(PowerIcon icon, bool selected) {
    // Icon and state are copied into the closure, which outlives this call.
    return [=](cairo_t* context, const Rect& bounds) {
        drawPowerButton(context, bounds, icon, selected);
        const double cx = bounds.centreX();
        const double cy = bounds.centreY();
        const double r = std::min(bounds.width, bounds.height) / 2 - 4.5;
        // With y running down, -90 degrees is the top, and the other two stars stand 35 degrees to
        // either side. On an 84 pixel button the radius is 37.5, which puts the left star about
        // 21.5 left of the centre and 30.7 above it.
        for (const double degrees : {-125.0, -90.0, -55.0}) {
            const double angle = degrees * kPi / 180;
            const double x = cx + r * std::cos(angle);
            const double y = cy + r * std::sin(angle);
            starPath(context, x, y, 7, 3, 5);
            outlined(context, palette::gold, 1.2);
        }
    };
}

}  // namespace

std::vector<Picture> powerPictures() {
    std::vector<Picture> pictures;
    const std::pair<const char*, PowerIcon> kinds[] = {{"reinforcement", PowerIcon::reinforcement},
                                                       {"flag", PowerIcon::flag},
                                                       {"airstrike", PowerIcon::airstrike}};
    // Three kinds in two states give six rows, "off" before "on", for example
    // "battle/power_flag2_on.png".
    for (const auto& [name, icon] : kinds) {
        for (const bool selected : {false, true}) {
            pictures.push_back(
                {std::string("battle/power_") + name + "2_" + (selected ? "on" : "off") + ".png",
                 84, 84, strongerPowerButton(icon, selected)});
        }
    }
    return pictures;
}

SpriteSheet planeSheet() {
    // The anchor is the middle of the cell, which is also the height the aeroplane is drawn
    // around.
    SpriteSheet sheet{"plane", 120, 100, 0.5, 0.5, {}};
    sheet.animations.push_back({"run", 4, planeFrame});
    return sheet;
}

SpriteSheet flagSheet() {
    SpriteSheet sheet{"flag", 56, 72, 0.27, 0.088, {}};
    sheet.animations.push_back({"stay", 8, flagFrame});
    return sheet;
}

}  // namespace assetgen
