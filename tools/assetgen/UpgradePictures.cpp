/*
 * Builds a table of picture entries, each a file name, a pixel size and a function that draws into
 * given bounds with cairo. The table is filled in three passes: a fixed list, then one badge per
 * unit kind, then one grid per column and row pair. Nothing is drawn while it is built; the
 * entries hold functions and lambdas to be called later. The draw functions paint back to front
 * and share the cairo context, whose current path, clip and line settings carry over from one call
 * to the next. Many of them count on fillVertical keeping the path for the outline that follows,
 * and on inkStroke using it up.
 */
#include "UpgradePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "IconPictures.h"
#include "UnitPictures.h"
#include "WindowPictures.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Strokes the current path and clears it, as cairo_stroke does, so the next shape starts fresh.
// Callers fill first, because the line is centred on the edge and half its width has to lie over
// the fill. The ink colour, width and round join stay set on the context afterwards.
void inkStroke(cairo_t* context, double width) {
    setColour(context, palette::ink);
    cairo_set_line_width(context, width);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

// Bolt heads along the panel's rim, every `step` pixels on the long edges.
void rimBolts(cairo_t* context, const Rect& rect, double inset, double step) {
    // Repeated addition can push x slightly past the end, and the extra 0.5 keeps the last bolt
    // when it does. For a panel 632 wide with inset 9 and step 76.75, x runs from 9 to 623 past
    // the left edge, nine bolts on each long edge. The step must be above zero or the loop never
    // ends.
    for (double x = rect.x + inset; x <= rect.x + rect.width - inset + 0.5; x += step) {
        for (double y : {rect.y + inset, rect.bottom() - inset}) {
            cairo_arc(context, x, y, 3, 0, 2 * kPi);
            fillVertical(context, y - 3, y + 3,
                         {{0, palette::steelLight}, {1, palette::steelDark}});
            cairo_set_line_width(context, 1);
            setColour(context, palette::ink.withAlpha(0.8));
            // Stroking also clears the path; otherwise the next cairo_arc would join this bolt to
            // the next one with a straight line.
            cairo_stroke(context);
        }
    }
}

void drawUpgradeBackground(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(4);
    bevelPanel(context, panel, 24, palette::steel);
    const Rect field = panel.inset(16);
    bevelPanel(context, field, 14, palette::khaki);
    // The clip holds the camouflage and stripes inside the field's bevel. It has to be lifted
    // before the bolts are drawn, since they sit on the outer rim and would be cut away.
    cairo_save(context);
    roundedRectPath(context, field.inset(12), 6);
    cairo_clip(context);
    camouflage(context, field, 41,
               {palette::khaki.darker(0.08).withAlpha(0.35), palette::sand.withAlpha(0.25)}, 26,
               46);
    // The stripes span the full field width and leave the trimming to the clip, which also ends 12
    // pixels above the field's bottom, so 12 of the 14 pixels of height show.
    hazardStripes(context, {field.x, field.bottom() - 24, field.width, 14},
                  palette::khaki.darker(0.12), palette::khaki.darker(0.2), 18);
    cairo_restore(context);
    // Taking 18 off the width accounts for the inset of 9 at both ends, so a step of an eighth of
    // the rest lands a bolt exactly at each end.
    rimBolts(context, panel, 9, (panel.width - 18) / 8);
}

void drawUpgradeTitle(cairo_t* context, const Rect& bounds) {
    drawConfirmTitle(context, bounds);
}

// A glossy button whose left part carries two symbols; the game writes the price on the right.
void priceButton(cairo_t* context, const Rect& bounds, const Colour& base, bool instant) {
    // The margin is 3 pixels at the top and sides but 7 at the bottom: bounds of 180 by 72 give a
    // button of 174 by 62. Everything below is placed from this rectangle, so the symbols scale
    // with the button.
    const Rect button{bounds.x + 3, bounds.y + 3, bounds.width - 6, bounds.height - 10};
    glossyButton(context, button, 18, base);
    // A recess for the price.
    const Rect well{button.x + button.width * 0.44, button.y + 11, button.width * 0.5,
                    button.height - 22};
    // A radius of half the height turns the short ends into half circles.
    roundedRectPath(context, well, well.height / 2);
    setColour(context, palette::ink.withAlpha(0.28));
    cairo_fill(context);
    const double cy = button.centreY();
    // Centre of the first symbol; the second sits 0.62 button heights further right. With a height
    // of 62 that is 26 and about 64 pixels from the button's left edge, while the recess begins at
    // about 77.
    const double left = button.x + button.height * 0.42;
    if (instant) {
        // A lightning bolt.
        const double s = button.height * 0.34;
        // s is half the bolt's height, so the points run from cy - s to cy + s, the same span as
        // the gradient. The six points go round the outline in order, and closing the path gives
        // the stroke a proper corner at the tip.
        cairo_move_to(context, left + s * 0.25, cy - s);
        cairo_line_to(context, left - s * 0.55, cy + s * 0.12);
        cairo_line_to(context, left - s * 0.02, cy + s * 0.12);
        cairo_line_to(context, left - s * 0.3, cy + s);
        cairo_line_to(context, left + s * 0.6, cy - s * 0.2);
        cairo_line_to(context, left + s * 0.05, cy - s * 0.2);
        cairo_close_path(context);
        fillVertical(context, cy - s, cy + s, {{0, palette::white}, {1, palette::goldLight}});
        inkStroke(context, 2.2);
        drawDiamond(context, left + button.height * 0.62, cy, button.height * 0.46);
    } else {
        // An arrow pointing up.
        const double s = button.height * 0.32;
        // The outline starts at the tip and runs clockwise: the head is 1.8 s wide at its base on
        // the centre line, and the shaft below it 0.76 s wide.
        cairo_move_to(context, left, cy - s);
        cairo_line_to(context, left + s * 0.9, cy);
        cairo_line_to(context, left + s * 0.38, cy);
        cairo_line_to(context, left + s * 0.38, cy + s);
        cairo_line_to(context, left - s * 0.38, cy + s);
        cairo_line_to(context, left - s * 0.38, cy);
        cairo_line_to(context, left - s * 0.9, cy);
        cairo_close_path(context);
        fillVertical(context, cy - s, cy + s, {{0, palette::white}, {1, palette::sand}});
        inkStroke(context, 2.2);
        drawCoin(context, left + button.height * 0.62, cy, button.height * 0.21);
    }
}

void drawWatch(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double r = std::min(bounds.width, bounds.height) / 2 - 4;
    // The dial sits 2 pixels low to make room for the crown. In a 34 pixel square r is 13 and cy
    // 19, so the crown starts at y 2 and the case ends at y 32.
    const double cy = bounds.centreY() + 2;
    // The crown and the two buttons.
    cairo_rectangle(context, cx - r * 0.2, cy - r - 4, r * 0.4, 5);
    setColour(context, palette::steelLight);
    cairo_fill_preserve(context);
    inkStroke(context, 1.2);
    // Drawn after the crown, so that the case covers the crown's lowest pixel and the two look
    // joined.
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    fillVertical(context, cy - r, cy + r, {{0, palette::steelLight}, {1, palette::steelDark}});
    inkStroke(context, 2);
    cairo_arc(context, cx, cy, r * 0.76, 0, 2 * kPi);
    setColour(context, palette::sandLight);
    cairo_fill(context);
    for (int tick = 0; tick < 12; ++tick) {
        // Steps of 30 degrees. The twelve ticks gather as separate pieces of one path, and a
        // single stroke after the loop draws them all.
        const double angle = tick * kPi / 6;
        cairo_move_to(context, cx + std::cos(angle) * r * 0.6, cy + std::sin(angle) * r * 0.6);
        cairo_line_to(context, cx + std::cos(angle) * r * 0.72, cy + std::sin(angle) * r * 0.72);
    }
    setColour(context, palette::ink.withAlpha(0.7));
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(context, cx, cy);
    cairo_line_to(context, cx, cy - r * 0.55);
    cairo_move_to(context, cx, cy);
    cairo_line_to(context, cx + r * 0.38, cy + r * 0.12);
    setColour(context, palette::red);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
}

// A framed view of sky and ground that the building picture stands on.
void drawBuildingsBackground(cairo_t* context, const Rect& bounds) {
    const Rect frame = bounds.inset(3);
    roundedRectPath(context, frame, 14);
    setColour(context, palette::ink);
    cairo_fill(context);
    // The ink left showing around the view is a band 4 pixels wide that serves as the frame.
    const Rect view = frame.inset(4);
    cairo_save(context);
    roundedRectPath(context, view, 11);
    cairo_clip(context);
    cairo_rectangle(context, view.x, view.y, view.width, view.height);
    fillVertical(context, view.y, view.bottom(),
                 {{0, Colour::hex(0x9FC3D6)}, {0.6, Colour::hex(0xDCE7DA)}, {1, palette::sand}});
    // Drops the sky rectangle that fillVertical leaves in the path, so that it cannot become part
    // of the hills.
    cairo_new_path(context);
    // The higher, lighter ridge comes first, so that the darker one and the ground strip overlap
    // it and look nearer.
    hills(context, view, view.y + view.height * 0.62, 10, 7, palette::oliveLight.lighter(0.2));
    hills(context, view, view.y + view.height * 0.78, 6, 11, palette::olive);
    cairo_rectangle(context, view.x, view.bottom() - 16, view.width, 16);
    setColour(context, palette::forest);
    cairo_fill(context);
    vignette(context, view, 0.35);
    cairo_restore(context);
    // Needs the clip gone, as this line lies outside the view. Centred 2 pixels inside the frame
    // and 3 wide, it covers 0.5 to 3.5 of the 4 pixel band and leaves a thin ink edge on both
    // sides.
    roundedRectPath(context, frame.inset(2), 12);
    setColour(context, palette::khaki);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
}

// A sheet of paper pinned to the window, for a locked level's reason.
void drawNoteBackground(cairo_t* context, const Rect& bounds) {
    const Rect sheet{bounds.x + 6, bounds.y + 8, bounds.width - 12, bounds.height - 14};
    // The shadow is the sheet's shape moved 3 right and 4 down. The sheet's margins of 6 on the
    // right and bottom keep it within the bounds.
    roundedRectPath(context, {sheet.x + 3, sheet.y + 4, sheet.width, sheet.height}, 6);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill(context);
    roundedRectPath(context, sheet, 6);
    fillVertical(context, sheet.y, sheet.bottom(),
                 {{0, palette::red.darker(0.15)}, {1, palette::red.darker(0.45)}});
    inkStroke(context, 2.5);
    roundedRectPath(context, sheet.inset(5), 4);
    setColour(context, palette::redLight.withAlpha(0.55));
    cairo_set_line_width(context, 1.5);
    // Dashes of 6 with gaps of 4. cairo copies the array, so a temporary is enough.
    cairo_set_dash(context, std::array<double, 2>{6, 4}.data(), 2, 0);
    cairo_stroke(context);
    // Back to solid lines; the dash would otherwise carry over to the padlock's strokes.
    cairo_set_dash(context, nullptr, 0, 0);
    // A padlock on the left.
    const double lx = sheet.x + 28;
    const double ly = sheet.centreY() + 4;
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. Its
    // ends meet the top edge of the padlock's body at ly - 10.
    cairo_arc(context, lx, ly - 10, 8, kPi, 2 * kPi);
    setColour(context, palette::steelLight);
    cairo_set_line_width(context, 4);
    cairo_stroke(context);
    roundedRectPath(context, {lx - 12, ly - 10, 24, 20}, 4);
    fillVertical(context, ly - 10, ly + 10, {{0, palette::goldLight}, {1, palette::orange}});
    inkStroke(context, 2);
    cairo_arc(context, lx, ly - 1, 2.5, 0, 2 * kPi);
    setColour(context, palette::ink);
    cairo_fill(context);
}

// The coin that hangs over the mine when gold waits: a marker with a coin in it.
void drawMapMineCoin(cairo_t* context, const Rect& bounds, bool pressed) {
    const double cx = bounds.centreX();
    // The radius comes from the width alone; the extra height belongs to the pointer. Bounds of 60
    // by 76 give r 26, a centre at y 30 and a tip at y 73.
    const double r = bounds.width / 2 - 4;
    const double cy = bounds.y + r + 4;
    // The pointer's upper corners lie about 0.92 r from the centre, inside the disc, which is
    // painted next and hides them.
    cairo_move_to(context, cx - r * 0.45, cy + r * 0.8);
    cairo_line_to(context, cx, bounds.bottom() - 3);
    cairo_line_to(context, cx + r * 0.45, cy + r * 0.8);
    cairo_close_path(context);
    setColour(context, pressed ? palette::forest : palette::olive);
    cairo_fill_preserve(context);
    inkStroke(context, 2.5);
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    // Both branches name the list type because a bare braced list cannot be an operand of the
    // conditional operator.
    fillVertical(context, cy - r, cy + r,
                 pressed
                     ? std::initializer_list<Stop>{{0, palette::olive}, {1, palette::darkGreen}}
                     : std::initializer_list<Stop>{{0, palette::oliveLight}, {1, palette::forest}});
    inkStroke(context, 2.5);
    drawCoin(context, cx, cy, r * (pressed ? 0.64 : 0.7));
    if (!pressed) {
        cairo_arc(context, cx - r * 0.35, cy - r * 0.42, r * 0.18, 0, 2 * kPi);
        setColour(context, palette::white.withAlpha(0.45));
        cairo_fill(context);
    }
}

// The unit a barracks level unlocks, on a round badge.
DrawPicture unlockedUnit(UnitKind kind) {
    // The kind is captured by value, since the function returned here outlives this call.
    return [kind](cairo_t* context, const Rect& bounds) {
        const double cx = bounds.centreX();
        const double cy = bounds.centreY();
        const double r = std::min(bounds.width, bounds.height) / 2 - 3;
        cairo_arc(context, cx, cy, r, 0, 2 * kPi);
        fillVertical(context, cy - r, cy + r, {{0, palette::goldLight}, {1, palette::orange}});
        inkStroke(context, 2.5);
        cairo_arc(context, cx, cy, r - 5, 0, 2 * kPi);
        // The gradient spans the outer radius, so this smaller disc shows neither of its end
        // colours in full.
        fillVertical(context, cy - r, cy + r,
                     {{0, palette::sandLight}, {1, palette::khaki.darker(0.1)}});
        // The path is not part of what cairo_save keeps, so the disc left by fillVertical is
        // cleared by hand before the clip is built.
        cairo_new_path(context);
        cairo_save(context);
        cairo_arc(context, cx, cy, r - 5, 0, 2 * kPi);
        cairo_clip(context);
        // The portrait box reaches 0.85 r below the centre. With r 29 that is 24.65 against an
        // inner disc of 24, so the clip trims whatever would spill over the gold ring.
        drawUnitPortrait(context, {cx - r * 0.95, cy - r * 0.9, r * 1.9, r * 1.75},
                         {kind, Side::player});
        cairo_restore(context);
    };
}

// The rally grid of a level: columns x rows of cells on a parade ground.
DrawPicture rallyGrid(int columns, int rows) {
    return [columns, rows](cairo_t* context, const Rect& bounds) {
        const Rect ground = bounds.inset(2);
        bevelPanel(context, ground, 8, palette::khaki.darker(0.1));
        const Rect area = ground.inset(7);
        // The tighter direction sets the size, so cells stay square and the grid is centred in
        // what is left. An area of 66 by 46 gives 2x2 cells of 23 and 5x4 cells of 11.5. Both
        // counts must be at least 1.
        const double cell = std::min(area.width / columns, area.height / rows);
        const double left = area.centreX() - cell * columns / 2;
        const double top = area.centreY() - cell * rows / 2;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                // Taking 1.5 off every side leaves a gap of 3 pixels between neighbouring cells.
                const Rect box{left + column * cell + 1.5, top + row * cell + 1.5, cell - 3,
                               cell - 3};
                roundedRectPath(context, box, 3);
                fillVertical(context, box.y, box.bottom(),
                             {{0, palette::oliveLight}, {1, palette::olive}});
                setColour(context, palette::ink.withAlpha(0.85));
                cairo_set_line_width(context, 1.2);
                cairo_stroke(context);
            }
        }
    };
}

}  // namespace

std::vector<Picture> upgradePictures() {
    std::vector<Picture> table = {
        {"windows/upgrade_background.png", 640, 360, drawUpgradeBackground},
        {"windows/upgrade_title.png", 540, 64, drawUpgradeTitle},
        {"windows/upgrade_close.png", 60, 60, drawConfirmNoButton},
        {"windows/upgrade_upgrade_btn.png", 180, 72,
         [](cairo_t* context, const Rect& bounds) {
             priceButton(context, bounds, palette::oliveLight.darker(0.1), false);
         }},
        {"windows/upgrade_instant_btn.png", 180, 72,
         [](cairo_t* context, const Rect& bounds) {
             priceButton(context, bounds, palette::orange, true);
         }},
        {"windows/upgrade_watch.png", 34, 34, drawWatch},
        {"windows/upgrade_buildings_background.png", 210, 200, drawBuildingsBackground},
        {"windows/note_background.png", 340, 116, drawNoteBackground},
        {"icons/mine_information_coin.png", 28, 28, drawCoinIcon},
        {"icons/experience.png", 28, 28, drawExperienceIcon},
        {"mainmenu/map/mine_coin_off.png", 60, 76,
         [](cairo_t* context, const Rect& bounds) { drawMapMineCoin(context, bounds, false); }},
        {"mainmenu/map/mine_coin_on.png", 60, 76,
         [](cairo_t* context, const Rect& bounds) { drawMapMineCoin(context, bounds, true); }},
    };
    // The unit each barracks level unlocks, by the catalogue's unit names.
    for (const auto& [name, kind] :
         {std::pair{"marine", UnitKind::rifleman}, std::pair{"comando", UnitKind::commando},
          std::pair{"sniper", UnitKind::sniper}, std::pair{"medic", UnitKind::medic},
          std::pair{"mortar", UnitKind::mortar}, std::pair{"sapper", UnitKind::sapper},
          std::pair{"surgeon", UnitKind::surgeon}, std::pair{"cannon", UnitKind::cannon}}) {
        // The name only forms the file path, and need not match the enumerator: "marine" gives
        // barracks_unlock/marine.png showing the rifleman.
        table.push_back(
            {std::string("barracks_unlock/") + name + ".png", 64, 64, unlockedUnit(kind)});
    }
    // The grid of each rally level.
    for (const auto& [columns, rows] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{3, 3},
                                        std::pair{4, 3}, std::pair{4, 4}, std::pair{5, 4}}) {
        // The counts form both the path and the drawing, so 3 and 2 give mainmenu/rally/3x2.png
        // with three columns and two rows.
        table.push_back(
            {"mainmenu/rally/" + std::to_string(columns) + "x" + std::to_string(rows) + ".png", 84,
             64, rallyGrid(columns, rows)});
    }
    return table;
}

}  // namespace assetgen
