/*
 * Draws the barracks screen's artwork with cairo: the window, the unit tile, small icons and a
 * round badge for each player unit. barracksPictures() draws nothing itself; it pairs file names
 * and pixel sizes with functions that are called later with a context and the picture's bounds.
 * Most shapes are filled first and then outlined from the same path, so the order of those calls
 * matters. Several functions mix fixed offsets with proportions of the bounds, so a new size in
 * the table needs a look at the function behind it.
 */
#include "BarracksPictures.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "UnitPictures.h"
#include "WindowPictures.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The player's unit kinds by catalogue name.
const std::pair<const char*, UnitKind> kPlayerKinds[] = {
    {"marine", UnitKind::rifleman}, {"comando", UnitKind::commando}, {"sniper", UnitKind::sniper},
    {"medic", UnitKind::medic},     {"mortar", UnitKind::mortar},    {"sapper", UnitKind::sapper},
    {"surgeon", UnitKind::surgeon}, {"cannon", UnitKind::cannon},
};

// Outlines the current path and clears it, as cairo_stroke does, so any fill must come first and
// must leave the path in place. Ink stays the current colour afterwards.
void inkStroke(cairo_t* context, double width) {
    setColour(context, palette::ink);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

// The window: a steel frame round an olive field, with a darker trough for the queue below.
void drawBarracksWindow(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(4);
    bevelPanel(context, panel, 24, palette::steel);
    const Rect field = panel.inset(14);
    bevelPanel(context, field, 16, palette::olive);
    // The clip keeps the camouflage off the field's bevelled edge. A cairo clip can only shrink
    // until it is restored, so without the save and restore it would also cut what is drawn next.
    cairo_save(context);
    roundedRectPath(context, field.inset(4), 12);
    cairo_clip(context);
    camouflage(context, field, 71,
               {palette::forest.withAlpha(0.35), palette::oliveLight.withAlpha(0.25)}, 40, 46);
    cairo_restore(context);
    // The queue trough: the lower 150 points of the window.
    const Rect trough{field.x + 10, bounds.bottom() - 160, field.width - 20, 136};
    // In the 440-high window the trough runs from y = 280 to 416, which leaves 6 points to the
    // field's lower edge at 422.
    roundedRectPath(context, trough, 14);
    fillVertical(context, trough.y, trough.bottom(),
                 {{0, palette::darkGreen.darker(0.35)}, {1, palette::darkGreen}});
    inkStroke(context, 2.5);
    hazardStripes(context, {trough.x + 14, trough.y - 12, trough.width - 28, 6},
                  palette::gold.darker(0.1), palette::ink.withAlpha(0.8), 12);
}

// A unit tile: a sand card with a framed well for the picture and a strip for the numbers.
void drawUnitTile(cairo_t* context, const Rect& bounds) {
    const Rect card = bounds.inset(3);
    bevelPanel(context, card, 14, palette::sand);
    // The well's height is fixed, so the strip below takes what is left. In the 215-high tile the
    // well ends at 126 and the strip runs from 134 to 204; a tile of 145 or less would leave the
    // strip no height.
    const Rect well{card.x + 6, card.y + 5, card.width - 12, 118};
    roundedRectPath(context, well, 10);
    fillVertical(context, well.y, well.bottom(),
                 {{0, palette::steelLight.lighter(0.2)}, {1, palette::khaki}});
    inkStroke(context, 2);
    const Rect strip{card.x + 8, well.bottom() + 8, card.width - 16,
                     card.bottom() - well.bottom() - 16};
    roundedRectPath(context, strip, 8);
    setColour(context, palette::darkGreen.withAlpha(0.85));
    cairo_fill_preserve(context);
    inkStroke(context, 1.5);
}

void drawItemCoin(cairo_t* context, const Rect& bounds) {
    drawCoin(context, bounds.centreX(), bounds.centreY(), bounds.width / 2 - 2);
}

// A stopwatch: steel case, white face, one hand.
void drawItemWatch(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    // The centre is lowered to make room for the crown. At 28 pixels the radius is 11 and the
    // centre 15.5 down, so the case begins at 4.5, just where the crown ends.
    const double cy = bounds.centreY() + 1.5;
    const double r = bounds.width / 2 - 3;
    cairo_rectangle(context, cx - 3, bounds.y + 0.5, 6, 4);
    setColour(context, palette::steelDark);
    cairo_fill_preserve(context);
    inkStroke(context, 1);
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    fillVertical(context, cy - r, cy + r, {{0, palette::steelLight}, {1, palette::steelDark}});
    inkStroke(context, 1.5);
    cairo_arc(context, cx, cy, r - 3, 0, 2 * kPi);
    setColour(context, palette::sandLight);
    cairo_fill(context);
    cairo_move_to(context, cx, cy);
    // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the hand is exactly r -
    // 5 long, pointing up and to the right.
    cairo_line_to(context, cx + (r - 5) * 0.6, cy - (r - 5) * 0.8);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    inkStroke(context, 2);
}

// The round information button: a blue-steel disc with a white "i".
void drawItemInfo(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    const double r = bounds.width / 2 - 2;
    rimmedDisc(context, cx, cy, r, 2.5, {{0, Colour::hex(0x7FB2D9)}, {1, Colour::hex(0x2F5E86)}});
    cairo_arc(context, cx, cy - r * 0.45, r * 0.16, 0, 2 * kPi);
    setColour(context, palette::white);
    cairo_fill(context);
    // The bar of the "i" is filled in the same white, since cairo keeps its colour after a fill.
    cairo_rectangle(context, cx - r * 0.13, cy - r * 0.18, r * 0.26, r * 0.72);
    cairo_fill(context);
}

// A steel padlock.
void drawLock(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double w = bounds.width * 0.7;
    const Rect body{cx - w / 2, bounds.y + bounds.height * 0.42, w, bounds.height * 0.52};
    // With y pointing down, the angles from pi to 2 * pi pass over the top, giving the upper half
    // of a circle for the shackle.
    cairo_arc(context, cx, body.y, w * 0.3, kPi, 2 * kPi);
    cairo_set_line_width(context, w * 0.2);
    setColour(context, palette::ink);
    // The same path is stroked twice, wide in ink and then narrower in steel, which leaves a dark
    // edge of 0.045 * w on either side. The body comes afterwards so that it covers the shackle's
    // ends.
    cairo_stroke_preserve(context);
    cairo_set_line_width(context, w * 0.11);
    setColour(context, palette::steelLight);
    cairo_stroke(context);
    roundedRectPath(context, body, 6);
    fillVertical(context, body.y, body.bottom(),
                 {{0, palette::goldLight}, {1, palette::orangeDark}});
    inkStroke(context, 2.5);
    cairo_arc(context, cx, body.centreY() - 3, w * 0.09, 0, 2 * kPi);
    // Starts a new subpath at the keyhole's centre, so one stroke draws both the circle and the
    // slot, which runs 12 points down from there.
    cairo_move_to(context, cx, body.centreY() - 3);
    cairo_line_to(context, cx, body.centreY() + 9);
    cairo_set_line_width(context, w * 0.08);
    setColour(context, palette::ink);
    cairo_stroke(context);
}

// The queue's arrow, pointing right at the queued units.
void drawQueueArrow(cairo_t* context, const Rect& bounds) {
    const double h = bounds.height;
    const double w = bounds.width;
    // Seven points, clockwise from the tail's upper corner. At 90 by 60 the shaft lies between y =
    // 18 and 42, and the head runs from x = 54 to its tip at 86. The 4-point margin holds the
    // outer half of the 3-point outline.
    cairo_move_to(context, bounds.x + 4, bounds.y + h * 0.3);
    cairo_line_to(context, bounds.x + w * 0.6, bounds.y + h * 0.3);
    cairo_line_to(context, bounds.x + w * 0.6, bounds.y + 4);
    cairo_line_to(context, bounds.x + w - 4, bounds.centreY());
    cairo_line_to(context, bounds.x + w * 0.6, bounds.bottom() - 4);
    cairo_line_to(context, bounds.x + w * 0.6, bounds.y + h * 0.7);
    cairo_line_to(context, bounds.x + 4, bounds.y + h * 0.7);
    cairo_close_path(context);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, palette::goldLight}, {1, palette::orange}});
    inkStroke(context, 3);
}

// The queue item's minus button: a small red disc with a white bar.
void drawMinusButton(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    const double r = bounds.width / 2 - 1.5;
    rimmedDisc(context, cx, cy, r, 2, {{0, palette::redLight}, {1, palette::red.darker(0.3)}});
    // The bar is as long as the disc's radius and centred on it both ways.
    cairo_rectangle(context, cx - r * 0.5, cy - r * 0.14, r, r * 0.28);
    setColour(context, palette::white);
    cairo_fill(context);
}

// A unit kind standing on a round parade-ground badge.
void drawUnitBadge(cairo_t* context, const Rect& bounds, UnitKind kind, double ring) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    // A stroke lies half outside its path, so half the ring and one spare pixel come off the
    // radius. At 110 pixels with a ring of 4 it is 52, and the ring's outer edge reaches 54 of the
    // 55 available.
    const double r = std::min(bounds.width, bounds.height) / 2 - ring / 2 - 1;
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    fillVertical(context, cy - r, cy + r,
                 {{0, palette::oliveLight.lighter(0.35)}, {1, palette::forest}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, ring);
    cairo_stroke(context);
    cairo_save(context);
    // Clips to the ring's inner edge, so that the portrait cannot paint over the ring.
    cairo_arc(context, cx, cy, r - ring / 2, 0, 2 * kPi);
    cairo_clip(context);
    // The portrait sits low in the badge: the margin is a full inset above but 0.4 of one below,
    // 13.2 and 5.28 pixels at 110.
    const double inset = bounds.width * 0.12;
    drawUnitPortrait(
        context,
        {bounds.x + inset, bounds.y + inset, bounds.width - 2 * inset, bounds.height - inset * 1.4},
        {kind, Side::player});
    cairo_restore(context);
}

// Fits a badge to the plain drawing signature the table takes. The kind and ring are captured by
// value because the function is called after this one has returned.
DrawPicture unitBadge(UnitKind kind, double ring) {
    return
        [=](cairo_t* context, const Rect& bounds) { drawUnitBadge(context, bounds, kind, ring); };
}

}  // namespace

std::vector<Picture> barracksPictures() {
    std::vector<Picture> table = {
        {"barracks/grid_background.png", 820, 440, drawBarracksWindow},
        {"barracks/title.png", 320, 64, drawConfirmTitle},
        {"barracks/close_btn.png", 60, 60, drawConfirmNoButton},
        {"barracks/item_background.png", 144, 215, drawUnitTile},
        {"barracks/item_coin.png", 28, 28, drawItemCoin},
        {"barracks/item_watch.png", 28, 28, drawItemWatch},
        {"barracks/item_info.png", 36, 36, drawItemInfo},
        {"barracks/lock.png", 64, 64, drawLock},
        {"barracks/queue_arrow.png", 90, 60, drawQueueArrow},
        {"mainmenu/barracks/minus.png", 30, 30, drawMinusButton},
    };
    // Each kind adds three pictures, so eight kinds and the ten above make 34. A kind added to
    // kPlayerKinds gets all three without further changes here.
    for (const auto& [name, kind] : kPlayerKinds) {
        const std::string stem = name;
        table.push_back({"unit_image/barracks_" + stem + ".png", 110, 110, unitBadge(kind, 4)});
        table.push_back(
            {"unit_image/barracks_info_" + stem + ".png", 160, 160, unitBadge(kind, 5)});
        // The ring is thinner here because the icon is just 34 pixels wide: a ring of 2 leaves a
        // radius of 15.
        table.push_back({"icon_units/" + stem + ".png", 34, 34, unitBadge(kind, 2)});
    }
    return table;
}

}  // namespace assetgen
