/*
 * Draws the art of the base screen with cairo and hands it out as one table of path, size and
 * drawing function. Each drawing function gets a context and a rectangle and paints from back to
 * front; later layers cover earlier ones, so the order of calls is part of the picture. Shared
 * helpers do the recurring shapes, such as roundButton, which lies under the sign of each building
 * menu button. Random details come from local generators with fixed seeds, so no random state
 * passes between pictures. basePictures appends the building pictures to its own rows, so its
 * caller handles a single table.
 */
#include "BasePictures.h"

#include <cmath>
#include <numbers>

#include "BuildingPictures.h"
#include "Random.h"
#include "SystemFonts.h"
#include "TypeFace.h"

namespace assetgen {

namespace {

// Sections: the landscape and the ground, the status bar, the round menu buttons, the battle and
// shop buttons, then the table.

constexpr double kPi = std::numbers::pi;

// ---- The landscape behind the strip: a warm evening sky, mountains, wooded hills.

// A row of conifers along a ridge, dark against the hills.
void treeLine(cairo_t* context, const Rect& bounds, double baseY, double amplitude, uint64_t seed,
              const Colour& colour, double size) {
    // The seed does two jobs: it starts the generator for spacing and height, and it shifts the
    // phase of the ridge's sine. The row overruns the picture by 10 pixels on both sides, so trees
    // are cut by the edge instead of stopping short of it.
    Random random(seed);
    setColour(context, colour);
    for (double x = bounds.x - 10; x < bounds.x + bounds.width + 10;
         x += random.between(size * 0.5, size * 1.4)) {
        // With size 16 a tree is 19.2 to 35.2 high and the next one follows after 8 to 22.4, so
        // neighbours can overlap into a ragged wall.
        const double h = random.between(size * 1.2, size * 2.2);
        // Across the full width the sine's argument grows by 5.3, a little less than a full turn
        // of 6.28, so the ridge makes not quite one wave.
        const double y = baseY + amplitude * std::sin(x / bounds.width * 5.3 + seed);
        cairo_move_to(context, x - h * 0.28, y);
        cairo_line_to(context, x, y - h);
        cairo_line_to(context, x + h * 0.28, y);
        cairo_close_path(context);
    }
    // One fill paints the whole row. The triangles all wind the same way, so under cairo's default
    // winding rule their overlaps stay solid.
    cairo_fill(context);
}

// Paints sky, sun, clouds, ridges, tower, tents and foreground in that order. Most places are
// plain fractions of the width and height with no bounds.x or bounds.y added, so the rectangle has
// to start at the origin.
void drawMapBackground(cairo_t* context, const Rect& bounds) {
    cairo_rectangle(context, bounds.x, bounds.y, bounds.width, bounds.height);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, Colour::hex(0x5B7C8E)},
                  {0.45, Colour::hex(0xB7B59A)},
                  {0.62, Colour::hex(0xE9C98A)},
                  {1, Colour::hex(0xE9C98A)}});
    // fillVertical keeps the path, which counterPlate relies on for its rim. Without this reset
    // the sun's arc would join the sky's rectangle and both would be filled in the sun's colour.
    cairo_new_path(context);
    // A low sun and a few long clouds.
    cairo_arc(context, bounds.width * 0.7, bounds.height * 0.5, 60, 0, 2 * kPi);
    setColour(context, palette::sandLight.withAlpha(0.85));
    cairo_fill(context);
    Random clouds(5);
    for (int i = 0; i < 9; ++i) {
        // The draws follow a fixed sequence of x, y, width and height. A draw added or moved here
        // changes the clouds that come after it.
        const double x = clouds.between(0, bounds.width);
        const double y = clouds.between(bounds.height * 0.08, bounds.height * 0.4);
        const double w = clouds.between(120, 260);
        roundedRectPath(context, {x, y, w, clouds.between(10, 18)}, 9);
        setColour(context, palette::sandLight.withAlpha(0.35));
        cairo_fill(context);
    }
    // Far mountains, then hills growing darker and greener towards the front.
    hills(context, bounds, bounds.height * 0.52, 34, 41, Colour::hex(0x8E9A93));
    hills(context, bounds, bounds.height * 0.58, 22, 42, Colour::hex(0x7D8C6E));
    // Each row of trees stands just above the height given to the next ridge, 0.63 before 0.64 and
    // 0.69 before 0.7. That ridge is painted afterwards, so it can cover the flat feet of the
    // triangles.
    treeLine(context, bounds, bounds.height * 0.63, 8, 3, Colour::hex(0x4F6040), 16);
    hills(context, bounds, bounds.height * 0.64, 16, 43, palette::oliveLight.darker(0.1));
    treeLine(context, bounds, bounds.height * 0.69, 10, 7, palette::forest, 22);
    hills(context, bounds, bounds.height * 0.7, 12, 44, palette::olive);
    // A watchtower and tents far off, so the base feels like part of a front line.
    const double towerX = bounds.width * 0.22;
    const double towerY = bounds.height * 0.66;
    setColour(context, palette::forest.darker(0.2));
    cairo_set_line_width(context, 3);
    // The legs lean in from 20 pixels apart at the foot to 12 at the top, where a cabin 22 wide
    // and 14 high rests on their ends.
    cairo_move_to(context, towerX - 10, towerY);
    cairo_line_to(context, towerX - 6, towerY - 60);
    cairo_move_to(context, towerX + 10, towerY);
    cairo_line_to(context, towerX + 6, towerY - 60);
    cairo_stroke(context);
    cairo_rectangle(context, towerX - 11, towerY - 74, 22, 14);
    cairo_fill(context);
    for (double x : {bounds.width * 0.48, bounds.width * 0.52, bounds.width * 0.88}) {
        const double y = bounds.height * 0.705;
        cairo_move_to(context, x - 18, y);
        cairo_line_to(context, x, y - 16);
        cairo_line_to(context, x + 18, y);
        cairo_close_path(context);
        setColour(context, palette::forest.darker(0.1));
        cairo_fill(context);
    }
    // The foreground starts at 0.76 and is 0.24 high, so it ends at the bottom edge. The two
    // shares must keep adding up to 1.
    cairo_rectangle(context, bounds.x, bounds.height * 0.76, bounds.width, bounds.height * 0.24);
    setColour(context, palette::olive.darker(0.1));
    cairo_fill(context);
}

// The strip's ground: grass with a fence along the back and the dirt road the buildings stand on.
void drawMapGround(cairo_t* context, const Rect& bounds) {
    // The 14 pixels above this line are headroom for the fence, whose posts rise to top - 6, 8
    // pixels below the upper edge.
    const double top = bounds.y + 14;
    hills(context, {bounds.x, top, bounds.width, bounds.height - 14}, top + 6, 4, 61,
          palette::oliveLight.darker(0.05));
    // This starts at top + 12, which is 26 below the upper edge, hence the height less 26: the
    // rectangle ends exactly at the bottom.
    cairo_rectangle(context, bounds.x, top + 12, bounds.width, bounds.height - 26);
    fillVertical(context, top + 12, bounds.bottom(),
                 {{0, palette::oliveLight.darker(0.05)}, {1, palette::olive.darker(0.15)}});
    cairo_new_path(context);
    camouflage(context, {bounds.x, top + 20, bounds.width, bounds.height - 30}, 62,
               {palette::olive.withAlpha(0.35), palette::oliveLight.withAlpha(0.3)}, 140, 40);
    // The road: a worn band with wheel ruts, where the buildings' feet stand.
    const double roadTop = bounds.y + bounds.height * 0.55;
    const double roadBottom = bounds.y + bounds.height * 0.86;
    cairo_move_to(context, bounds.x, roadTop);
    // The outline follows the upper edge to the right and the lower edge back to the left, so it
    // closes into one band. The edges swing by 3 pixels with different wavelengths, which makes
    // the road's width vary a little instead of shifting as a whole.
    for (double x = bounds.x; x <= bounds.x + bounds.width; x += 40)
        cairo_line_to(context, x, roadTop + 3 * std::sin(x / 90));
    cairo_line_to(context, bounds.x + bounds.width, roadBottom);
    for (double x = bounds.x + bounds.width; x >= bounds.x; x -= 40)
        cairo_line_to(context, x, roadBottom + 3 * std::sin(x / 70));
    cairo_close_path(context);
    fillVertical(context, roadTop, roadBottom,
                 {{0, palette::khaki}, {1, palette::khaki.darker(0.2)}});
    cairo_new_path(context);
    setColour(context, palette::khaki.darker(0.3));
    cairo_set_line_width(context, 2);
    // On a strip 150 high the road runs from about 82.5 to 129, which puts the ruts at 96.5 and
    // 115. Both go into one path and are stroked together after the loop.
    for (double y : {roadTop + 14, roadBottom - 14}) {
        cairo_move_to(context, bounds.x, y);
        for (double x = bounds.x; x <= bounds.x + bounds.width; x += 30)
            cairo_line_to(context, x, y + 2 * std::sin(x / 55));
    }
    cairo_stroke(context);
    // Tufts of grass and stones.
    Random random(63);
    for (int i = 0; i < 90; ++i) {
        const double x = random.between(bounds.x, bounds.x + bounds.width);
        const double y = random.between(top + 20, bounds.bottom() - 4);
        // The place decides the kind: a point on the road, or within 4 pixels of it, becomes a
        // stone, and the rest become grass. A stone takes one more draw and a tuft five, so moving
        // the road's edges also changes where later items land.
        if (y > roadTop - 4 && y < roadBottom + 4) {
            cairo_arc(context, x, y, random.between(1.5, 3), 0, 2 * kPi);
            setColour(context, palette::steel.withAlpha(0.8));
            cairo_fill(context);
            continue;
        }
        setColour(context, palette::forest);
        cairo_set_line_width(context, 1.5);
        // Five blades fan out from one root, the outer ones leaning 5 pixels to the side.
        for (int blade = -2; blade <= 2; ++blade) {
            cairo_move_to(context, x, y);
            cairo_line_to(context, x + blade * 2.5, y - random.between(5, 9));
        }
        cairo_stroke(context);
    }
    // The fence along the back edge.
    setColour(context, palette::forest.darker(0.35));
    cairo_set_line_width(context, 3);
    // Posts stand every 80 pixels from x + 10. The wires below use the same start and step, so
    // their ends meet the posts; change them together.
    for (double x = bounds.x + 10; x < bounds.x + bounds.width; x += 80) {
        cairo_move_to(context, x, top + 24);
        cairo_line_to(context, x, top - 6);
    }
    cairo_stroke(context);
    cairo_set_line_width(context, 1.2);
    for (double wire : {0.0, 10.0, 20.0}) {
        cairo_move_to(context, bounds.x, top + wire);
        // Each curve ends at the next post. Its control points hang 4 pixels low, which makes a
        // cubic curve sag by three quarters of that, 3 pixels, at the middle of a span. The first
        // curve starts at the picture's edge, so the wire doesn't begin at the first post.
        for (double x = bounds.x + 10; x < bounds.x + bounds.width; x += 80)
            cairo_curve_to(context, x + 25, top + wire + 4, x + 55, top + wire + 4, x + 80,
                           top + wire);
    }
    cairo_stroke(context);
}

// ---- The status bar.

// A dark glassy plate with an olive rim, for the counters.
void counterPlate(cairo_t* context, const Rect& bounds) {
    const Rect plate = bounds.inset(3);
    // A radius of half the height makes both ends half circles. A plate 44 high is 38 after the
    // inset, so the radius is 19.
    roundedRectPath(context, plate, plate.height / 2);
    fillVertical(context, plate.y, plate.bottom(),
                 {{0, palette::ink.withAlpha(0.55)}, {1, palette::ink.withAlpha(0.8)}});
    setColour(context, palette::oliveLight);
    cairo_set_line_width(context, 2.5);
    cairo_stroke(context);
    // The inset and the radius shrink by the same 3 pixels, 19 to 16 in that example, which keeps
    // the inner highlight parallel to the rim around the ends.
    roundedRectPath(context, plate.inset(3), plate.height / 2 - 3);
    setColour(context, palette::sandLight.withAlpha(0.15));
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
}

void drawExpTrough(cairo_t* context, const Rect& bounds) {
    // The rim is 2 wide and centred on its path, so an inset of 1 lets it touch the picture's edge
    // without being cut.
    roundedRectPath(context, bounds.inset(1), bounds.height / 2 - 1);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, palette::ink.withAlpha(0.85)}, {1, palette::darkGreen}});
    setColour(context, palette::oliveLight);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
}

// The table makes this bar 190 by 20 and its trough 200 by 30, which leaves 5 pixels on each side
// when the bar is centred. Resize them together.
void drawExpFill(cairo_t* context, const Rect& bounds) {
    shinyBar(
        context, bounds,
        {{0, Colour::hex(0xBDEB7A)}, {0.5, Colour::hex(0x7FBF3A)}, {1, Colour::hex(0x4E8A22)}});
}

// The rank badge the level is written on: a gold-rimmed medal with a star behind.
void drawUserBadge(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    const double r = bounds.width / 2 - 3;
    starPath(context, cx, cy, r, r * 0.72, 12);
    outlined(context, palette::gold, 2);
    // At 72 pixels r is 33, so the disc's radius is 21.8 against the star's inner 23.8. Even with
    // half its outline added, the disc leaves gold showing all round.
    cairo_arc(context, cx, cy, r * 0.66, 0, 2 * kPi);
    // The gradient spans the star's full height, not the disc's, so the disc shows just its middle
    // part, from about 17 to 83 percent.
    fillVertical(context, cy - r, cy + r,
                 {{0, palette::forest.lighter(0.15)}, {1, palette::darkGreen}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // Chevrons under the number.
    setColour(context, palette::goldLight.withAlpha(0.55));
    cairo_set_line_width(context, 3);
    // Both chevrons point down and fit inside the disc: the lower tip lies at 0.46 r, and the disc
    // reaches 0.66 r.
    for (double dy : {r * 0.32, r * 0.46}) {
        cairo_move_to(context, cx - r * 0.3, cy + dy - r * 0.12);
        cairo_line_to(context, cx, cy + dy);
        cairo_line_to(context, cx + r * 0.3, cy + dy - r * 0.12);
    }
    cairo_stroke(context);
}

// ---- Round buttons of the building menus, each with its white symbol.

void roundButton(cairo_t* context, const Rect& bounds, const Colour& base) {
    // Takes bounds as square, since the radius comes from the width alone. At 70 pixels r is 31
    // and the centre sits at 34, one above the middle; the shadow, 3 lower, then ends at 68 and
    // still fits in the picture.
    const double cx = bounds.centreX();
    const double cy = bounds.centreY() - 1;
    const double r = bounds.width / 2 - 4;
    cairo_arc(context, cx, cy + 3, r, 0, 2 * kPi);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill(context);
    rimmedDisc(context, cx, cy, r, 3, {{0, base.lighter(0.3)}, {0.5, base}, {1, base.darker(0.3)}});
    // A unit circle under a scaled matrix becomes the elliptical highlight. Its top lies at 0.38 +
    // 0.42 = 0.8 of the radius above the centre, so it stays within the disc. The path keeps its
    // shape after the restore, and the matrix change doesn't reach the caller.
    cairo_save(context);
    cairo_translate(context, cx, cy - r * 0.38);
    cairo_scale(context, r * 0.7, r * 0.42);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    setColour(context, palette::white.withAlpha(0.25));
    cairo_fill(context);
}

// Fills the current path white with a dark outline.
void symbol(cairo_t* context) {
    // Uses up the path: callers start their next shape straight after this without clearing it, so
    // a path left behind would be painted again with that shape. The colour is the palette's
    // sandLight, not its pure white.
    outlined(context, palette::sandLight, 2.5);
}

void drawInfoButton(cairo_t* context, const Rect& bounds) {
    roundButton(context, bounds, Colour::hex(0x3E7FB0));
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    // The dot starts at cy - 19 and the stem ends at cy + 19, so the whole sign is centred on the
    // button.
    cairo_arc(context, cx, cy - 14, 5, 0, 2 * kPi);
    symbol(context);
    roundedRectPath(context, {cx - 5, cy - 5, 10, 24}, 3);
    symbol(context);
}

void drawUpgradeButton(cairo_t* context, const Rect& bounds) {
    roundButton(context, bounds, palette::oliveLight.darker(0.05));
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    // Traced clockwise from the tip: the head is 34 wide, the shaft 14, and the mirrored offsets
    // keep the arrow symmetrical about cx.
    cairo_move_to(context, cx, cy - 20);
    cairo_line_to(context, cx + 17, cy - 2);
    cairo_line_to(context, cx + 7, cy - 2);
    cairo_line_to(context, cx + 7, cy + 18);
    cairo_line_to(context, cx - 7, cy + 18);
    cairo_line_to(context, cx - 7, cy - 2);
    cairo_line_to(context, cx - 17, cy - 2);
    cairo_close_path(context);
    outlined(context, palette::goldLight, 2.5);
}

void drawContentButton(cairo_t* context, const Rect& bounds) {
    roundButton(context, bounds, palette::orange);
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    // An open door with an arrow going in.
    cairo_rectangle(context, cx - 6, cy - 18, 22, 36);
    symbol(context);
    // The door leaf shares the frame's left edge as its hinge, and its free edge is 5 pixels
    // lower, which makes it look swung open. It covers 12 of the frame's 22 pixels and leaves the
    // rest as the opening.
    cairo_move_to(context, cx - 6, cy - 18);
    cairo_line_to(context, cx + 6, cy - 13);
    cairo_line_to(context, cx + 6, cy + 23);
    cairo_line_to(context, cx - 6, cy + 18);
    cairo_close_path(context);
    outlined(context, palette::orangeDark, 2);
    // Painted last, because the arrow's tip at cx - 2 passes the hinge at cx - 6 and has to lie
    // over the leaf.
    cairo_move_to(context, cx - 22, cy - 4);
    cairo_line_to(context, cx - 12, cy - 4);
    cairo_line_to(context, cx - 12, cy - 10);
    cairo_line_to(context, cx - 2, cy);
    cairo_line_to(context, cx - 12, cy + 10);
    cairo_line_to(context, cx - 12, cy + 4);
    cairo_line_to(context, cx - 22, cy + 4);
    cairo_close_path(context);
    symbol(context);
}

void drawEndButton(cairo_t* context, const Rect& bounds) {
    roundButton(context, bounds, palette::red);
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    cairo_save(context);
    cairo_translate(context, cx, cy);
    for (double angle : {kPi / 4, -kPi / 4}) {
        // Each bar needs its own saved matrix. Without it the second turn would add to the first,
        // 45 and -45 degrees making 0, and the cross would get a level bar.
        cairo_save(context);
        cairo_rotate(context, angle);
        roundedRectPath(context, {-18, -5, 36, 10}, 4);
        cairo_restore(context);
        symbol(context);
    }
    cairo_restore(context);
}

// The instant finish: a lightning bolt on the left, room on the right for the diamond price.
void drawInstantButton(cairo_t* context, const Rect& bounds) {
    roundButton(context, bounds, palette::gold.darker(0.1));
    // At 70 pixels the bolt's axis is at 21 and the diamond's x at 51.8. The diamond is also
    // placed 17 above the middle, which keeps the space below it for the figure.
    const double x = bounds.x + bounds.width * 0.3;
    const double cy = bounds.centreY();
    cairo_move_to(context, x + 6, cy - 22);
    cairo_line_to(context, x - 10, cy + 3);
    cairo_line_to(context, x, cy + 3);
    cairo_line_to(context, x - 6, cy + 22);
    cairo_line_to(context, x + 12, cy - 4);
    cairo_line_to(context, x + 2, cy - 4);
    cairo_close_path(context);
    outlined(context, palette::white, 2.5);
    drawDiamond(context, bounds.x + bounds.width * 0.74, cy - 17, 14);
}

// ---- The battle and shop buttons.

// The battle button: a red emblem with a gunsight over an orange plate that carries the label.
void drawAttackButton(cairo_t* context, const Rect& bounds) {
    // An orange plate with the crosshair at its left end, within the plate's height: the label
    // has the plate right of it, and nothing sticks up over the map.
    const Rect plate = bounds.inset(2);
    glossyButton(context, plate, 16, palette::orange);
    // On the 190 by 64 picture the plate is 60 high, so r is 27 and the emblem covers x from 6 to
    // 60. Its shadow reaches down to 61, just inside the plate's lower edge at 62.
    const double r = plate.height / 2 - 3;
    const double cx = plate.x + r + 4;
    const double cy = plate.centreY() - 1;
    cairo_arc(context, cx, cy + 3, r, 0, 2 * kPi);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill(context);
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    fillVertical(context, cy - r, cy + r, {{0, palette::redLight}, {1, palette::red.darker(0.3)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
    setColour(context, palette::sandLight);
    cairo_set_line_width(context, 3);
    cairo_arc(context, cx, cy, r * 0.55, 0, 2 * kPi);
    cairo_stroke(context);
    // Four strokes at right angles run from 0.25 r to 0.8 r. They cross the ring at 0.55 r and
    // leave the centre open for the dot.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        cairo_move_to(context, cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25);
        cairo_line_to(context, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
    }
    cairo_stroke(context);
    cairo_arc(context, cx, cy, 3, 0, 2 * kPi);
    cairo_fill(context);
}

// The shop button: a gold button with a shopping bag marked by a coin.
void drawShopButton(cairo_t* context, const Rect& bounds) {
    glossyButton(context, bounds.inset(3), 14, palette::gold);
    const double cx = bounds.centreX();
    const double cy = bounds.centreY() + 3;
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. Its
    // ends lie on the bag's top edge at cy - 12, and the bag is painted afterwards to cover them.
    cairo_arc(context, cx, cy - 12, 9, kPi, 2 * kPi);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
    roundedRectPath(context, {cx - 16, cy - 12, 32, 26}, 4);
    outlined(context, palette::red, 2.5);
    drawCoin(context, cx, cy + 1, 8);
}

}  // namespace

// Each row gives the output path, the width, the height and the function that draws it. The
// drawing functions above are private to this source, so a new picture is reachable only through a
// row here. Both counter plates share one function and differ only in width.
std::vector<Picture> basePictures() {
    std::vector<Picture> table = {
        {"mainmenu/map/background.png", 1600, 720, drawMapBackground},
        {"mainmenu/map/ground.png", 1700, 150, drawMapGround},
        {"mainmenu/status/coins_background.png", 170, 44, counterPlate},
        {"mainmenu/status/diamond_background.png", 130, 44, counterPlate},
        {"mainmenu/status/exp_background.png", 200, 30, drawExpTrough},
        {"mainmenu/status/exp_bar.png", 190, 20, drawExpFill},
        {"mainmenu/exp/user_image.png", 72, 72, drawUserBadge},
        {"mainmenu/status/shop_btn.png", 64, 64, drawShopButton},
        {"mainmenu/attack.png", 190, 64, drawAttackButton},
        {"mainmenu/build_menu/info.png", 70, 70, drawInfoButton},
        {"mainmenu/build_menu/upgrade.png", 70, 70, drawUpgradeButton},
        {"mainmenu/build_menu/content.png", 70, 70, drawContentButton},
        {"mainmenu/build_menu/end.png", 70, 70, drawEndButton},
        {"mainmenu/build_menu/instant.png", 70, 70, drawInstantButton},
    };
    // The temporary vector lives until the loop ends, so its rows can be bound by reference and
    // moved out instead of copied.
    for (Picture& building : buildingPictures())
        table.push_back(std::move(building));
    return table;
}

}  // namespace assetgen
