/*
 * Draws the laboratory window's panel and the tiles that stand on it, and lists them as rows of
 * path, size and drawing function. The rows are built first and draw later, so the tile builders
 * hand back closures that carry their unit kind or power icon with them. Unit and power tiles
 * share one frame routine, which paints from back to front and calls a given function for the
 * portrait in the middle. The bands of a tile are fractions of its card's height, so they move
 * together when a tile's size changes.
 */
#include "LabPictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "BattleHudPictures.h"
#include "UnitPictures.h"
#include "WindowPictures.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The tile's bands, as fractions of its height from the top; the game lays its labels out on
// the same fractions (LabItemView).
constexpr double kNameBottom = 0.14;
// On a card 250 high the name ends at 35, the portrait at 130, the numbers run from 135 to 220 and
// the price strip begins at 223.75. The fractions must keep rising in this order, or the bands
// overlap.
constexpr double kPortraitBottom = 0.52;
constexpr double kParamsTop = 0.54;
constexpr double kParamsBottom = 0.88;
constexpr double kStripTop = 0.895;

// Thin blueprint lines over `area`, every `step` pixels.
void blueprintGrid(cairo_t* context, const Rect& area, double step, const Colour& colour) {
    // The clip is undone by the restore at the end. Inside a caller's clip it only narrows that
    // one, so on a tile the lines still follow the stage's rounded corners.
    cairo_save(context);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    cairo_clip(context);
    // Lines start half a step in, so none lies on the area's left or top edge: with a step of 24
    // they stand at 12, 36, 60 and so on. The step must be above zero, or the loop would not end.
    for (double x = area.x + step / 2; x < area.x + area.width; x += step) {
        cairo_move_to(context, x, area.y);
        cairo_line_to(context, x, area.bottom());
    }
    for (double y = area.y + step / 2; y < area.bottom(); y += step) {
        cairo_move_to(context, area.x, y);
        cairo_line_to(context, area.x + area.width, y);
    }
    // Both sets of lines are one path with a single stroke, so a translucent colour is not doubled
    // where they cross.
    setColour(context, colour);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
    cairo_restore(context);
}

// A flask with a bubbling liquid, the laboratory's emblem, centred on (cx, cy).
void flaskIcon(cairo_t* context, double cx, double cy, double size) {
    // This is half the neck's width. For a size of 40 the neck reaches 5.6 to either side, and the
    // glass runs from 20 above the centre to 18 below it.
    const double neck = size * 0.14;
    const double top = cy - size * 0.5;
    const double shoulder = cy - size * 0.12;
    const double bottom = cy + size * 0.45;
    cairo_move_to(context, cx - neck, top);
    cairo_line_to(context, cx - neck, shoulder);
    cairo_line_to(context, cx - size * 0.42, bottom);
    cairo_line_to(context, cx + size * 0.42, bottom);
    cairo_line_to(context, cx + neck, shoulder);
    cairo_line_to(context, cx + neck, top);
    cairo_close_path(context);
    setColour(context, palette::sandLight.withAlpha(0.85));
    // The fill keeps the path, because the stroke that follows draws the outline along the same
    // shape.
    cairo_fill_preserve(context);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2.5);
    cairo_stroke(context);
    const double level = cy + size * 0.1;
    const double halfWidth = size * 0.42 * (level - shoulder) / (bottom - shoulder) + neck;
    cairo_move_to(context, cx - halfWidth, level);
    cairo_line_to(context, cx - size * 0.40, bottom - 2);
    cairo_line_to(context, cx + size * 0.40, bottom - 2);
    cairo_line_to(context, cx + halfWidth, level);
    cairo_close_path(context);
    fillVertical(context, level, bottom, {{0, palette::oliveLight}, {1, palette::forest}});
    // The liquid's outline has to go before the bubbles, since cairo_arc draws a line from any
    // current point to the start of its arc.
    cairo_new_path(context);
    // Offsets and radii are fractions of the icon's size: at 40 the first bubble is 4 left of the
    // centre, 8 below it and 2 in radius. The third lies above the liquid's level of 0.1.
    for (const auto& [dx, dy, r] : {std::tuple{-0.1, 0.2, 0.05}, std::tuple{0.12, 0.3, 0.035},
                                    std::tuple{0.02, -0.02, 0.04}}) {
        cairo_arc(context, cx + size * dx, cy + size * dy, size * r, 0, 2 * kPi);
        setColour(context, palette::white.withAlpha(0.7));
        cairo_fill(context);
    }
}

// The panels are laid from the outside in, and the grid, flasks and rivets come after them because
// later paint covers earlier paint.
void drawLabBackground(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(4);
    bevelPanel(context, panel, 24, palette::steel);
    const Rect inset = panel.inset(18);
    bevelPanel(context, inset, 14, palette::steelDark.lighter(0.08));
    blueprintGrid(context, inset.inset(6), 24, palette::steelLight.withAlpha(0.12));
    // Emblems in the two lower corners keep the panel from looking empty between tiles.
    for (double x : {inset.x + 34, inset.x + inset.width - 34})
        flaskIcon(context, x, inset.bottom() - 34, 40);
    // Two x and two y positions give a rivet in each corner, 10 from the panel's edge and so on
    // the 18 wide border around the inner panel.
    for (double x : {panel.x + 10, panel.x + panel.width - 10}) {
        for (double y : {panel.y + 10, panel.bottom() - 10}) {
            cairo_arc(context, x, y, 3.5, 0, 2 * kPi);
            fillVertical(context, y - 3.5, y + 3.5,
                         {{0, palette::steelLight}, {1, palette::steelDark}});
            cairo_new_path(context);
        }
    }
}

// The strip the game writes the price on, with the coin drawn at its left.
void priceStrip(cairo_t* context, const Rect& card) {
    // The strip starts at its fraction of the card and stops 8 short of the card's bottom. On a
    // card 250 high that is 250 * 0.105 - 8, a height of 18.25.
    const Rect strip{card.x + 8, card.y + card.height * kStripTop, card.width - 16,
                     card.height * (1 - kStripTop) - 8};
    roundedRectPath(context, strip, strip.height / 2);
    fillVertical(context, strip.y, strip.bottom(),
                 {{0, palette::ink.lighter(0.15)}, {1, palette::ink}});
    cairo_new_path(context);
    // The coin is placed from the card's centre, not from the strip's end: on a card 200 wide it
    // is centred 28 left of the middle, which keeps it close to a centred price.
    drawCoin(context, card.centreX() - card.width * 0.14, strip.centreY(), strip.height * 0.42);
}

// A tile: the name plate, a portrait drawn by `portrait`, the light panel of numbers and the
// price strip.
void drawLabTile(cairo_t* context, const Rect& bounds,
                 const std::function<void(cairo_t*, const Rect&)>& portrait) {
    const Rect card = bounds.inset(3);
    bevelPanel(context, card, 14, palette::steel);
    // The plate starts 6 below the card's top and its height is 6 less, so its lower edge falls
    // exactly on the name band's end.
    bevelPanel(context, {card.x + 8, card.y + 6, card.width - 16, card.height * kNameBottom - 6}, 8,
               palette::olive);
    // The stage begins 4 below the name band and is 6 shorter than its own band, which leaves a
    // gap of 2 above the portrait band's end.
    const Rect stage{card.x + 10, card.y + card.height * kNameBottom + 4, card.width - 20,
                     card.height * (kPortraitBottom - kNameBottom) - 6};
    roundedRectPath(context, stage, 8);
    fillVertical(context, stage.y, stage.bottom(),
                 {{0, palette::steelLight.lighter(0.3)}, {1, palette::steelLight.darker(0.1)}});
    cairo_new_path(context);
    // The stage's path is built again as a clip, so a portrait that reaches past its area is cut
    // at the rounded corners. The restore must come before the rest of the tile, which lies
    // outside the stage.
    cairo_save(context);
    roundedRectPath(context, stage, 8);
    cairo_clip(context);
    blueprintGrid(context, stage, 14, palette::steelDark.withAlpha(0.15));
    portrait(context, stage.inset(8));
    cairo_restore(context);
    // The upgrade arrow in the portrait's corner says what the tile is for.
    drawUpgradeBarIcon(context, {stage.x + stage.width - 34, stage.y + 4, 30, 30});
    const Rect panel{card.x + 10, card.y + card.height * kParamsTop, card.width - 20,
                     card.height * (kParamsBottom - kParamsTop)};
    roundedRectPath(context, panel, 8);
    fillVertical(context, panel.y, panel.bottom(), {{0, palette::sandLight}, {1, palette::sand}});
    // The panel's path is still needed here for its rim, so no new path is begun between the fill
    // and this stroke, unlike at the stage.
    setColour(context, palette::ink.withAlpha(0.6));
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
    priceStrip(context, card);
}

// The kind is captured by value because the drawing runs after this function has returned. The
// name only makes the path and may differ from the kind, as "marine" does for the rifleman.
Picture unitTile(const std::string& name, UnitKind kind) {
    return {"lab_item_image/" + name + ".png", 220, 260, [kind](cairo_t* context, const Rect& b) {
                drawLabTile(context, b, [kind](cairo_t* c, const Rect& area) {
                    drawUnitPortrait(c, area, {kind, Side::player});
                });
            }};
}

Picture powerTile(const std::string& name, PowerIcon icon) {
    return {"lab_item_image/" + name + ".png", 220, 260, [icon](cairo_t* context, const Rect& b) {
                drawLabTile(context, b, [icon](cairo_t* c, const Rect& area) {
                    // The button needs a square, so the shorter side decides and the square is
                    // centred: an area of 180 by 80 gives a side of 80, starting 50 in from the
                    // left.
                    const double side = std::min(area.width, area.height);
                    drawPowerButton(
                        c, {area.centreX() - side / 2, area.centreY() - side / 2, side, side}, icon,
                        false);
                });
            }};
}

}  // namespace

// The title and the close button reuse the confirmation window's drawings at their own sizes, so a
// change to those drawings shows in both windows.
std::vector<Picture> labPictures() {
    return {
        {"lab/background.png", 780, 420, drawLabBackground},
        {"lab/title.png", 340, 70, drawConfirmTitle},
        {"lab/close_btn.png", 64, 64, drawConfirmNoButton},
        unitTile("marine", UnitKind::rifleman),
        unitTile("comando", UnitKind::commando),
        unitTile("sniper", UnitKind::sniper),
        unitTile("medic", UnitKind::medic),
        unitTile("mortar", UnitKind::mortar),
        unitTile("sapper", UnitKind::sapper),
        unitTile("surgeon", UnitKind::surgeon),
        unitTile("cannon", UnitKind::cannon),
        powerTile("reinforcement", PowerIcon::reinforcement),
        powerTile("flag", PowerIcon::flag),
        powerTile("airstrike", PowerIcon::airstrike),
    };
}

}  // namespace assetgen
