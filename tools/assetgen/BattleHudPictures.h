// The battle's heads-up display: the versus emblem, the two army bars, the energy gauge, the
// pause and menu buttons, the power buttons and the small health bars over the units.
#pragma once

#include <cairo.h>

#include "Draw.h"
#include "PictureTable.h"

namespace assetgen {

// The emblem between the army bars: a shield with crossed rifles and a star.
void drawVersusEmblem(cairo_t* context, const Rect& bounds);

// An army bar's frame, tinted by its side, and its fill. The player's fill counts losses
// (orange); the enemy's what is left of the enemy (red).
void drawPlayerBarBackground(cairo_t* context, const Rect& bounds);
void drawEnemyBarBackground(cairo_t* context, const Rect& bounds);
void drawPlayerBarFill(cairo_t* context, const Rect& bounds);
void drawEnemyBarFill(cairo_t* context, const Rect& bounds);

// The battle-energy gauge: frame, gold fill, and the lightning icon.
void drawEnergyBarBackground(cairo_t* context, const Rect& bounds);
void drawEnergyBarFill(cairo_t* context, const Rect& bounds);
void drawEnergyIcon(cairo_t* context, const Rect& bounds);
// The small energy tag under a power button, lit while the power is affordable.
void drawPowerEnergyTag(cairo_t* context, const Rect& bounds, bool affordable);

// Round steel button with two bars.
void drawPauseButton(cairo_t* context, const Rect& bounds);
// Label-less buttons: the orange action (start, continue) and the steel way out.
void drawBattleActionButton(cairo_t* context, const Rect& bounds);
void drawBattleExitButton(cairo_t* context, const Rect& bounds);

enum class PowerIcon { reinforcement, flag, airstrike };
// A power's button, idle or selected (a gold rim and a glow).
void drawPowerButton(cairo_t* context, const Rect& bounds, PowerIcon icon, bool selected);

// The health bar over a unit: its dark trough, and the green and red fills that lie on it.
void drawHealthBack(cairo_t* context, const Rect& bounds);
void drawHealthFill(cairo_t* context, const Rect& bounds, bool low);

// The members of the families above, for the picture table.
inline DrawPicture powerEnergyTag(bool affordable) {
    return [=](cairo_t* context, const Rect& bounds) {
        drawPowerEnergyTag(context, bounds, affordable);
    };
}
inline DrawPicture powerButton(PowerIcon icon, bool selected) {
    return [=](cairo_t* context, const Rect& bounds) {
        drawPowerButton(context, bounds, icon, selected);
    };
}
inline DrawPicture healthFill(bool low) {
    return [=](cairo_t* context, const Rect& bounds) { drawHealthFill(context, bounds, low); };
}

}  // namespace assetgen
