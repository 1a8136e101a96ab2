/*
 * Builds the sheet for a unit's look and draws portraits from that same sheet, so an icon shows
 * the same figure as the battle sprite. unitSheet sends mortars and cannons to their own builders,
 * and the other kinds share the soldier's. The portrait takes the first animation's first frame
 * and enlarges or shrinks it into the caller's rectangle.
 */
#include "UnitPictures.h"

#include <algorithm>

#include "CrewPictures.h"
#include "SoldierFigure.h"

namespace assetgen {

using namespace figure;

namespace {

SpriteSheet soldierSheet(const std::string& name, const UnitLook& look) {
    SpriteSheet sheet{name, 64, 64, 0.5, 0.5, {}};
    sheet.animations.push_back(soldierAnimation(look, "stay", 4, stayPose));
    sheet.animations.push_back(soldierAnimation(look, "run", 8, runPose));
    sheet.animations.push_back(soldierAnimation(
        look, "attack", 6,
        [kind = look.kind](int frame, int count) { return attackPose(kind, frame, count); }));
    sheet.animations.push_back(soldierAnimation(
        look, "die", 8,
        [kind = look.kind](int frame, int count) { return diePose(kind, frame, count); }));
    return sheet;
}

}  // namespace

SpriteSheet unitSheet(const std::string& name, const UnitLook& look) {
    switch (look.kind) {
        case UnitKind::mortar:
            return mortarSheet(name, look);
        case UnitKind::cannon:
            return cannonSheet(name, look);
        default:
            return soldierSheet(name, look);
    }
}

void drawUnitPortrait(cairo_t* context, const Rect& bounds, const UnitLook& look) {
    const SpriteSheet sheet = unitSheet("portrait", look);
    // The part of the first frame the figure (or the gun and its gunner) stands in.
    const Rect figure = look.kind == UnitKind::cannon ? Rect{8, 12, 96, 52} : Rect{3, 6, 58, 58};
    // The smaller ratio keeps the proportions and fits both ways: a 116 by 150 rectangle gives a
    // soldier min(2, 2.59) = 2. The translation then centres the figure and sets its bottom on the
    // rectangle's.
    const double scale = std::min(bounds.width / figure.width, bounds.height / figure.height);
    cairo_save(context);
    cairo_translate(context, bounds.centreX() - figure.centreX() * scale,
                    bounds.bottom() - figure.bottom() * scale);
    cairo_scale(context, scale, scale);
    // Relies on the resting animation being the sheet's first row.
    const SheetAnimation& stay = sheet.animations.front();
    stay.draw(context,
              {0, 0, static_cast<double>(sheet.cellWidth), static_cast<double>(sheet.cellHeight)},
              0, stay.frameCount);
    cairo_restore(context);
}

}  // namespace assetgen
