// The soldiers and guns of the battle: one animated sheet per unit kind and side, drawn as flat
// figures about 52 pixels tall that face right (the game mirrors them to face left).
#pragma once

#include <cairo.h>

#include <string>

#include "SpriteSheet.h"

namespace assetgen {

enum class UnitKind { rifleman, commando, sniper, medic, mortar, sapper, surgeon, cannon };
// The player's army wears olive green, the enemy's grey with red marks.
enum class Side { player, enemy };

struct UnitLook {
    UnitKind kind;
    Side side;
};

// The four animations "stay", "run", "attack" and "die" of a unit kind, as the sheet `name`.
SpriteSheet unitSheet(const std::string& name, const UnitLook& look);

// The unit standing at rest, scaled to fit `bounds` and standing on its bottom edge: the icon
// of the deployment grid and of the rally point.
void drawUnitPortrait(cairo_t* context, const Rect& bounds, const UnitLook& look);

inline DrawPicture unitIcon(UnitKind kind, Side side) {
    return [=](cairo_t* context, const Rect& bounds) {
        drawUnitPortrait(context, bounds, {kind, side});
    };
}

}  // namespace assetgen
