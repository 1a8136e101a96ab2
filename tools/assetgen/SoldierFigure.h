// The parts every unit picture is built from: a side's outfit, the pose of a soldier in one
// frame, the soldier figure itself and the small drawing helpers of the flat figure style.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "SpriteSheet.h"
#include "UnitPictures.h"

namespace assetgen::figure {

struct Vec {
    double x;
    double y;
};

// The point `length` away from `from` at `angle` from straight down (y down).
Vec along(Vec from, double angle, double length);

// The clothes and marks of a side.
struct Outfit {
    Colour uniform;
    Colour dark;
    Colour light;
    Colour helmet;
    Colour mark;  // armband, helmet band and gun star
};

Outfit outfitOf(Side side);

// Everything that changes between two frames of a figure.
struct Pose {
    double bob = 0;   // pixels the body rises
    double lean = 0;  // forward tilt of the body, radians
    double hipFront = 0.08;
    double hipBack = -0.08;  // leg angles from the vertical, forward positive
    double kneeFront = 0;
    double kneeBack = 0;  // how far each shin folds back
    double arm = 0.35;    // gun elevation, or the swing of a hand tool from hanging down
    double recoil = 0;    // pixels the gun kicks back
    double flash = 0;     // muzzle flash, 0 to 1
    double glow = 0;      // healing sparkle, 0 to 1
    double fall = 0;      // 0 standing to 1 lying on the back
};

// Fills the current path and outlines it in ink.
void fillOutlined(cairo_t* context, const Colour& colour);
// A thick outlined line from a to b.
void segment(cairo_t* context, Vec a, Vec b, double width, const Colour& colour);
void disc(cairo_t* context, Vec centre, double radius, const Colour& colour);
// A star of fire pointing right from `at`; nothing at strength 0.
void muzzleFlash(cairo_t* context, Vec at, double strength);
// A soft cloud of gun smoke; nothing at opacity 0.
void smokePuff(cairo_t* context, Vec at, double radius, double opacity);

// The poses of a soldier's animations, frame `frame` of `count`.
Pose stayPose(int frame, int count);
Pose runPose(int frame, int count);
Pose attackPose(UnitKind kind, int frame, int count);
Pose diePose(UnitKind kind, int frame, int count);
// Eased progress of a fall that ends two frames before the animation does.
double fallProgress(int frame, int count);
// Turns the figure about its feet as it falls on its back.
void fallTransform(cairo_t* context, double fall);

// The figure's feet in a 64 x 64 cell.
inline constexpr Vec kFeet{28, 61};

// The soldier of `look` with the origin between its feet (y down); kneeling folds its legs.
void drawSoldier(cairo_t* context, const UnitLook& look, const Pose& pose, bool kneeling);
// The same, standing on kFeet of a cell and falling as the pose says.
void drawSoldierFrame(cairo_t* context, const UnitLook& look, const Pose& pose, bool kneeling);
// One animation of a standing figure whose pose follows the frame.
SheetAnimation soldierAnimation(const UnitLook& look, const std::string& state, int count,
                                std::function<Pose(int frame, int count)> pose);

}  // namespace assetgen::figure
