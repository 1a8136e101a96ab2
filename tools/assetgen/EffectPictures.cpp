/*
 * Draws the frames of animated sprite sheets for projectiles and explosions. The sheet builders
 * store a drawing function with a frame count, and that function later receives a cell, a frame
 * number and the count, from which it works out the whole picture. Frames keep no state between
 * them: motion comes from turning the frame number into a phase or a time, and the blast repeats
 * its random choices by starting from a fixed seed. Within a frame, layers are painted back to
 * front.
 */
#include "EffectPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Expects a finished path and uses it up. The fixed line of 1.2 suits the small shells, whose
// bodies are under 10 units high.
void outlinedFill(cairo_t* context, const Colour& colour) {
    setColour(context, colour);
    cairo_fill_preserve(context);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 1.2);
    cairo_stroke(context);
}

// A shell pointing right along its flight, centred on the origin.
void shellBody(cairo_t* context, ShellKind kind) {
    // Shapes are laid out round the origin so that flightFrame can place and tilt them by
    // transforming the context. Parts drawn later cover earlier ones, such as the mortar's tail
    // over the end of its body.
    switch (kind) {
        case ShellKind::mortarShell:
            // Teardrop body and a finned tail.
            cairo_new_path(context);
            cairo_move_to(context, 7, 0);
            cairo_curve_to(context, 5, -4.5, -2, -4.5, -4, -1.8);
            cairo_line_to(context, -4, 1.8);
            cairo_curve_to(context, -2, 4.5, 5, 4.5, 7, 0);
            outlinedFill(context, palette::olive.darker(0.2));
            cairo_rectangle(context, -8, -3.5, 4, 7);
            outlinedFill(context, palette::steelDark);
            break;
        case ShellKind::cannonShell:
            cairo_new_path(context);
            cairo_move_to(context, 8, 0);
            cairo_curve_to(context, 6, -3, 3, -3, 1, -3);
            cairo_line_to(context, -6, -3);
            cairo_line_to(context, -6, 3);
            cairo_line_to(context, 1, 3);
            cairo_curve_to(context, 3, 3, 6, 3, 8, 0);
            outlinedFill(context, palette::gold.darker(0.25));
            setColour(context, palette::orangeDark);
            cairo_rectangle(context, -4, -3, 1.6, 6);
            cairo_fill(context);
            break;
        case ShellKind::bomb:
            cairo_new_path(context);
            // The scale turns a unit circle into an ellipse with half axes 8 and 4.6. It is undone
            // before the outline is drawn, since the path survives cairo_restore while the pen
            // would otherwise be stretched along with it.
            cairo_save(context);
            cairo_scale(context, 8, 4.6);
            cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(context);
            outlinedFill(context, palette::steelDark);
            cairo_new_path(context);
            cairo_move_to(context, -6, 0);
            cairo_line_to(context, -11, -4.5);
            cairo_line_to(context, -11, 4.5);
            cairo_close_path(context);
            outlinedFill(context, palette::steel);
            setColour(context, palette::gold);
            cairo_rectangle(context, 2, -4.2, 1.6, 8.4);
            cairo_fill(context);
            break;
    }
}

void flightFrame(cairo_t* context, const Rect& cell, ShellKind kind, int frame, int count) {
    const double cx = cell.centreX();
    const double cy = cell.centreY();
    // A fading trail behind the shell, flickering from frame to frame.
    const double flicker = 0.5 + 0.5 * std::cos(2 * kPi * frame / count);
    cairo_pattern_t* trail = cairo_pattern_create_linear(cx - cell.width / 2, cy, cx - 4, cy);
    cairo_pattern_add_color_stop_rgba(trail, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(trail, 1, 0.95, 0.9, 0.8, 0.45 + 0.25 * flicker);
    cairo_set_source(context, trail);
    cairo_rectangle(context, cx - cell.width / 2, cy - 1.6, cell.width / 2 - 4, 3.2);
    cairo_fill(context);
    cairo_pattern_destroy(trail);
    cairo_save(context);
    cairo_translate(context, cx + 2, cy);
    // A slight wobble in flight.
    cairo_rotate(context, 0.08 * std::sin(2 * kPi * frame / count));
    shellBody(context, kind);
    cairo_restore(context);
}

void burstFrame(cairo_t* context, const Rect& cell, int frame, int count) {
    // Takes the middle of the frame, so even frame 0 has a visible size: 4 frames give 0.125,
    // 0.375, 0.625 and 0.875.
    const double t = (frame + 0.5) / count;
    const double cx = cell.centreX();
    const double cy = cell.centreY();
    // The square root makes the flash grow fast and then slow down: in a cell 28 wide from about
    // 4.5 to 11.8 over 4 frames.
    const double radius = cell.width * 0.45 * std::sqrt(t);
    setColour(context, palette::orange.withAlpha(1 - t * 0.8));
    starPath(context, cx, cy, radius, radius * 0.55, 8);
    cairo_fill(context);
    setColour(context, palette::goldLight.withAlpha(1 - t));
    cairo_new_path(context);
    cairo_arc(context, cx, cy, radius * 0.45, 0, 2 * kPi);
    cairo_fill(context);
}

// One puff of the blast's cloud: a soft disc of `colour` fading at its rim.
void cloud(cairo_t* context, double x, double y, double radius, const Colour& colour) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    // Nearly even out to 70% of the radius, then down to nothing, so overlapping puffs merge
    // without hard edges.
    cairo_pattern_add_color_stop_rgba(pattern, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(pattern, 0.7, colour.r, colour.g, colour.b, colour.a * 0.9);
    cairo_pattern_add_color_stop_rgba(pattern, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(context, pattern);
    cairo_new_path(context);
    cairo_arc(context, x, y, radius, 0, 2 * kPi);
    cairo_fill(context);
    cairo_pattern_destroy(pattern);
}

void blastFrame(cairo_t* context, const Rect& cell, int frame, int count) {
    const double t = static_cast<double>(frame) / count;  // 0 up to the last frame's faint smoke
    const double cx = cell.width * 0.56;
    const double cy = cell.height * (1 - 0.575);
    const double size = cell.width * 0.46;
    // Restarting from the same seed in each frame gives every puff and splinter the same direction
    // throughout the animation. The number and order of draws must therefore not depend on
    // `frame`, or pieces would jump about.
    Random random(0xB00Bu);
    // Smoke grows and darkens after the first flash.
    const double smoke = std::clamp((t - 0.15) / 0.5, 0.0, 1.0);
    const double fade = std::clamp((1 - t) / 0.35, 0.0, 1.0);
    for (int puff = 0; puff < 9; ++puff) {
        const double angle = random.between(0, 2 * kPi);
        const double distance = random.between(0.2, 0.55) * size * (0.5 + 0.5 * smoke);
        const double radius = random.between(0.28, 0.42) * size * (0.4 + 0.6 * smoke);
        cloud(context, cx + distance * std::cos(angle),
              cy + distance * std::sin(angle) * 0.8 - 6 * t, radius,
              Colour::hex(0x4A4740, 0.85 * smoke * fade));
    }
    // The fireball: large and bright early, shrinking into embers.
    const double fire = std::clamp(1 - t * 1.25, 0.0, 1.0);
    // With 12 frames the fire lasts through frame 9 and is gone in 10 and 11. No random numbers
    // are drawn in this block, so skipping it does not disturb the debris.
    if (fire > 0) {
        // The sine swells the ball until t = 1/3, while the last factor shrinks it towards half as
        // the fire dies.
        const double radius =
            size * (0.45 + 0.55 * std::sin(std::min(1.0, t * 3) * kPi / 2)) * (0.5 + 0.5 * fire);
        setColour(context, palette::red.withAlpha(0.85 * fire));
        starPath(context, cx, cy, radius, radius * 0.7, 11);
        cairo_fill(context);
        cloud(context, cx, cy, radius * 0.85, palette::orange.withAlpha(fire));
        cloud(context, cx, cy, radius * 0.55, palette::goldLight.withAlpha(fire));
        cloud(context, cx, cy, radius * 0.3, palette::white.withAlpha(fire));
    }
    // Flying debris.
    setColour(context, palette::ink.withAlpha(fade));
    for (int bit = 0; bit < 10; ++bit) {
        // Angles between pi and 2 pi point upwards on screen, so debris is thrown up and out; the
        // 30 * t * t term below then pulls it down like gravity.
        const double angle = random.between(kPi * 1.05, kPi * 1.95);
        const double speed = random.between(0.5, 1.0);
        const double distance = size * (0.15 + 0.95 * speed * t);
        const double x = cx + distance * std::cos(angle);
        const double y = cy + distance * std::sin(angle) + 30 * t * t;
        cairo_rectangle(context, x - 1.2, y - 1.2, 2.4, 2.4);
        cairo_fill(context);
    }
}

}  // namespace

SpriteSheet shellSheet(const std::string& name, ShellKind kind) {
    // The bomb gets a larger cell because its fins reach 11 units behind its centre, against 8 or
    // less for the other shells.
    const int size = kind == ShellKind::bomb ? 32 : 28;
    SpriteSheet sheet{name, size, size, 0.5, 0.5, {}};
    sheet.animations.push_back(
        {"run", 4, [kind](cairo_t* context, const Rect& cell, int frame, int count) {
             flightFrame(context, cell, kind, frame, count);
         }});
    sheet.animations.push_back({"attack", 4, burstFrame});
    return sheet;
}

SpriteSheet blastSheet() {
    // The anchor matches the centre blastFrame draws around, so the two must change together.
    SpriteSheet sheet{"boom", 120, 120, 0.56, 0.575, {}};
    sheet.animations.push_back({"attack", 12, blastFrame});
    return sheet;
}

}  // namespace assetgen
