/*
 * Builds the animated sprite sheets of the mortar crew and the field gun, pairing a soldier from
 * the shared figure code with a weapon drawn here. Each sheet holds the animations stay, run,
 * attack and die as functions that turn a frame number into a pose and paint that frame. The
 * weapon is painted after the man, so it covers him where they overlap. Coordinates are fixed and
 * the cell rectangle goes unused, so the context origin has to be the cell's top left corner, with
 * the ground at y = 61.
 */
#include "CrewPictures.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "SoldierFigure.h"

namespace assetgen {

using namespace figure;

namespace {

constexpr double kPi = std::numbers::pi;

constexpr double kTube = 21;  // the mortar's length

// The mortar on its base plate, in front of the crewman; `kick` presses it down as it fires.
void mortarTube(cairo_t* context, Vec base, double kick) {
    // mortarMuzzle repeats this angle and the one-unit lift of the foot; change them together, or
    // the shell, flash and smoke no longer meet the mouth.
    const double angle = 0.62;  // from the vertical, leaning forward
    const Vec foot{base.x, base.y - 1 + kick};
    const Vec muzzle = {foot.x + kTube * std::sin(angle), foot.y - kTube * std::cos(angle)};
    // The prop goes first so that the tube covers its upper end.
    segment(context, {foot.x + 7, foot.y + 0.5}, {foot.x + 9.5, foot.y - 10}, 1.8,
            palette::steelDark);
    roundedRectPath(context, {base.x - 6, base.y - 2, 12, 2.5}, 1);
    fillOutlined(context, palette::steelDark);
    segment(context, foot, muzzle, 5.4, palette::steelDark.lighter(0.1));
    segment(context, {muzzle.x - 0.6, muzzle.y + 0.9}, muzzle, 5.6, palette::ink);
}

// The mouth of the tube at rest, leaving out the kick. A base of (44, 61) gives x = 44 + 21 *
// 0.581 = 56.2 and y = 60 - 21 * 0.814 = 42.9.
Vec mortarMuzzle(Vec base) {
    return {base.x + kTube * std::sin(0.62), base.y - 1 - kTube * std::cos(0.62)};
}

// The field gun: a two-wheeled carriage with a shield and a long barrel.
struct GunPose {
    // How far the barrel, its cradle and the flash slide to the left, in drawing units.
    double recoil = 0;
    double wheel = 0;  // wheel turn, radians
    double tilt = 0;   // the wrecked gun leans back on its trail
    double flash = 0;
    double smoke = 0;  // 0 none to 1 thick
    bool wrecked = false;
};

// Paints from back to front: trail, barrel, shield, wheel. The wheel's radius of 11 below an axle
// at y = 50 reaches the ground at 61, and the tilt pivots on that same point, so a wrecked gun
// leans without its wheel leaving the ground.
void fieldGun(cairo_t* context, const Outfit& dress, Side side, const GunPose& pose) {
    const Vec axle{54, 50};
    cairo_save(context);
    cairo_translate(context, axle.x, 61);
    // With y pointing down, a negative angle turns counterclockwise: the muzzle rises and the
    // trail sinks.
    cairo_rotate(context, -pose.tilt);
    cairo_translate(context, -axle.x, -61);
    // Trail down to the ground behind.
    segment(context, {axle.x, axle.y + 1}, {24, 59}, 4.2, dress.dark);
    // Barrel and its cradle.
    const double back = pose.recoil;
    segment(context, {40 - back, 45.5}, {88 - back, 41}, 4.4, palette::steelDark);
    segment(context, {86.5 - back, 41.1}, {89.5 - back, 40.9}, 6, palette::ink);
    roundedRectPath(context, {38 - back, 42, 16, 7.5}, 2);
    fillOutlined(context, palette::steelDark.darker(0.2));
    // Shield with the side's star.
    cairo_new_path(context);
    cairo_move_to(context, 56, 28);
    cairo_line_to(context, 63, 30);
    cairo_line_to(context, 63, 52);
    cairo_line_to(context, 56, 52);
    cairo_close_path(context);
    fillOutlined(context, dress.uniform);
    starPath(context, 59.5, 41, 3, 1.3, 5);
    setColour(context, side == Side::player ? palette::sandLight : palette::red);
    cairo_fill(context);
    // Wheel with turning spokes.
    disc(context, axle, 11, palette::ink);
    disc(context, axle, 8.5, dress.dark);
    setColour(context, dress.light);
    cairo_set_line_width(context, 1.4);
    // Each stroke crosses the whole wheel, so four of them, 45 degrees apart, make eight spokes. A
    // wreck skips one stroke and so loses two opposite spokes.
    for (int spoke = 0; spoke < 4; ++spoke) {
        const double angle = pose.wheel + spoke * kPi / 4;
        if (pose.wrecked && spoke == 1) {
            continue;
        }
        cairo_new_path(context);
        cairo_move_to(context, axle.x - 8 * std::cos(angle), axle.y - 8 * std::sin(angle));
        cairo_line_to(context, axle.x + 8 * std::cos(angle), axle.y + 8 * std::sin(angle));
        cairo_stroke(context);
    }
    disc(context, axle, 2.4, palette::steel);
    cairo_restore(context);
    // Flash and smoke come after the restore, so they do not tilt with the gun.
    muzzleFlash(context, {90 - back, 40.5}, pose.flash);
    if (pose.smoke > 0) {
        const Colour dark = Colour::hex(0x3A3A36, 0.8 * pose.smoke);
        setColour(context, dark);
        // The puffs rise and swell as the smoke thickens: at 0.5 the first has radius 3.5 at y =
        // 30, at 1 it has radius 7 at y = 26.
        for (const auto& [x, y, r] : {std::tuple{50.0, 26.0, 7.0}, std::tuple{58.0, 18.0, 6.0},
                                      std::tuple{44.0, 16.0, 5.0}}) {
            cairo_new_path(context);
            cairo_arc(context, x, y + 8 * (1 - pose.smoke), r * pose.smoke, 0, 2 * kPi);
            cairo_fill(context);
        }
        starPath(context, 52, 40, 6 * pose.smoke, 2.5 * pose.smoke, 6);
        setColour(context, palette::orange.withAlpha(0.9));
        cairo_fill(context);
    }
}

}  // namespace

// A crewman kneels behind the mortar; he runs with it on his shoulder and drops a shell down
// its mouth to fire.
SpriteSheet mortarSheet(const std::string& name, const UnitLook& look) {
    constexpr Vec kBase{44, 61};
    // Captures by value, because the sheet carries these functions out of mortarSheet and its
    // locals are gone when they run.
    const auto crew = [look](cairo_t* context, const Pose& pose, bool kneeling, double kick) {
        drawSoldierFrame(context, look, pose, kneeling);
        mortarTube(context, kBase, kick);
    };
    SpriteSheet sheet{name, 64, 64, 0.5, 0.5, {}};
    sheet.animations.push_back(
        {"stay", 4, [crew](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = stayPose(frame, frames);
             pose.arm = 1.2;
             crew(context, pose, true, 0);
         }});
    sheet.animations.push_back(
        {"run", 8, [look](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = runPose(frame, frames);
             pose.arm = 2.4;
             drawSoldierFrame(context, look, pose, false);
             // The tube over the shoulder.
             const double bob = pose.bob;
             segment(context, {kFeet.x - 12, kFeet.y - 38 - bob}, {kFeet.x + 9, kFeet.y - 30 - bob},
                     4.4, palette::steelDark.lighter(0.1));
         }});
    sheet.animations.push_back(
        {"attack", 6, [crew](cairo_t* context, const Rect&, int frame, int frames) {
             // Frame 0 holds the shell over the mouth, frame 1 fires with the full flash and the
             // tube pressed down, and frame 2 keeps a weaker flash.
             Pose pose;
             pose.arm = frame == 0 ? 2.0 : 1.2;
             crew(context, pose, true, frame == 1 ? 1.2 : 0);
             const Vec muzzle = mortarMuzzle(kBase);
             if (frame == 0) {
                 disc(context, {muzzle.x, muzzle.y - 2.5}, 2, palette::ink);
             }
             // Zero until the shot, then 1 at frame 1 falling by 0.2 a frame to 0.2 at frame 5,
             // while the puff grows and drifts upwards.
             const double smoke = frame >= 1 ? 1.0 - (frame - 1.0) / (frames - 1) : 0;
             smokePuff(context, {muzzle.x + 2 + frame, muzzle.y - 3 - 2.5 * frame},
                       2.5 + 1.2 * frame, smoke * 0.9);
             muzzleFlash(context, {muzzle.x, muzzle.y - 2},
                         frame == 1   ? 1.0
                         : frame == 2 ? 0.4
                                      : 0);
         }});
    sheet.animations.push_back(
        {"die", 8, [crew](cairo_t* context, const Rect&, int frame, int frames) {
             // The fall is in the man's pose alone; the mortar stays upright on its plate.
             crew(context, diePose(UnitKind::mortar, frame, frames), false, 0);
         }});
    return sheet;
}

// A gunner stands behind the gun: he pushes it forward and pulls the lanyard to fire.
SpriteSheet cannonSheet(const std::string& name, const UnitLook& look) {
    const Outfit dress = outfitOf(look.side);
    const auto gunner = [look](cairo_t* context, const Pose& pose) {
        // Cairo applies the latest transform first: the fall acts about the soldier's own origin,
        // then he shrinks to 0.9 and moves to 12 left of kFeet. The restore keeps the gun clear of
        // all this.
        cairo_save(context);
        cairo_translate(context, -12, 0);
        cairo_translate(context, kFeet.x, kFeet.y);
        cairo_scale(context, 0.9, 0.9);
        fallTransform(context, pose.fall);
        drawSoldier(context, look, pose, false);
        cairo_restore(context);
    };
    SpriteSheet sheet{name, 104, 64, 0.5, 0.5, {}};
    sheet.animations.push_back(
        {"stay", 4, [=](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = stayPose(frame, frames);
             pose.arm = 0.9;
             gunner(context, pose);
             fieldGun(context, dress, look.side, {});
         }});
    sheet.animations.push_back(
        {"run", 8, [=](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = runPose(frame, frames);
             pose.arm = 1.5;
             pose.lean = 0.35;
             gunner(context, pose);
             GunPose gun;
             // A quarter turn over the cycle, 11.25 degrees a frame. The spokes look the same
             // every 45 degrees, so the step from frame 7 back to frame 0 is as smooth as the
             // others.
             gun.wheel = 2 * kPi * frame / frames / 4;
             fieldGun(context, dress, look.side, gun);
         }});
    sheet.animations.push_back(
        {"attack", 6, [=](cairo_t* context, const Rect&, int frame, int) {
             Pose pose;
             pose.arm = frame <= 1 ? 0.3 : 0.9;
             pose.lean = frame == 1 ? -0.15 : 0;
             gunner(context, pose);
             GunPose gun;
             // The barrel jumps back 5 on the shot and returns through 3 and 1 to rest at frame 4.
             gun.recoil = frame == 1 ? 5 : frame == 2 ? 3 : frame == 3 ? 1 : 0;
             gun.flash = frame == 1 ? 1.6 : frame == 2 ? 0.7 : 0;
             fieldGun(context, dress, look.side, gun);
             smokePuff(context, {92.0 - frame, 36.0 - 2 * frame}, 2 + 1.3 * frame,
                       frame >= 1 ? 0.9 - 0.15 * frame : 0);
         }});
    sheet.animations.push_back(
        {"die", 8, [=](cairo_t* context, const Rect&, int frame, int frames) {
             gunner(context, diePose(UnitKind::cannon, frame, frames));
             GunPose gun;
             // One progress value drives both lean and smoke, so they grow together; at 1 the gun
             // leans 0.18 radians, about 10 degrees.
             const double t = fallProgress(frame, frames);
             gun.tilt = 0.18 * t;
             gun.smoke = t;
             gun.wrecked = frame > 0;
             fieldGun(context, dress, look.side, gun);
         }});
    // Room on the left for the gunner to fall.
    for (SheetAnimation& animation : sheet.animations) {
        // The old function is copied into the new one before the assignment replaces it. Capturing
        // `animation` by reference instead would leave a dangling reference once the loop ends.
        animation.draw = [draw = animation.draw](cairo_t* context, const Rect& cell, int frame,
                                                 int frames) {
            // Moves man and gun together, so their overlap is unchanged; the muzzle end at x =
            // 89.5 lands at 97.5, still inside the 104-wide cell.
            cairo_translate(context, 8, 0);
            draw(context, cell, frame, frames);
        };
    }
    return sheet;
}

}  // namespace assetgen
