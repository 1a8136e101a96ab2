/*
 * Draws the pictures of five buildings, one per level, and lists them in a table with file name,
 * size and drawing function. addLevels picks a canvas height for a level and binds the level and
 * the level count; when the entry is drawn they become a Site, which turns the level into a foot
 * line and into sizes between a first and a last value. Later calls cover earlier ones, so the
 * order inside a drawing function decides what hides what. The shared helpers start their paths
 * without clearing the old one, so whatever runs before them must leave the path empty.
 */
#include "BuildingPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Random.h"

namespace assetgen {

namespace {

// Sections: shared parts (faces, roofs, windows, flags, sandbags), then one function per
// building, then the table.

constexpr double kPi = std::numbers::pi;

// The levels each building has in the catalogue files (barracks.plist, rally.plist ...).
constexpr int kBarracksLevels = 8;
// Raising one of these counts also changes the existing levels: growth is a share of the whole
// range, so their sizes shrink, while the tests such as `level >= 4` in the drawing functions stay
// where they are.
constexpr int kRallyLevels = 6;
constexpr int kMineLevels = 6;
constexpr int kShopLevels = 5;
constexpr int kLabLevels = 6;

// Canvas height at a building's last level. Lower levels get a shorter canvas, worked out in
// addLevels.
constexpr int kCanvasHeight = 260;

// Where a building of a level stands in its canvas and how far it has grown (0 at the first
// level, 1 at the last).
struct Site {
    // Held by reference, so a Site must not outlive the bounds it was made from. addLevels makes
    // one for a single drawing call.
    const Rect& bounds;
    int level;
    int levels;

    // Level 3 of 6 gives 2 / 5 = 0.4. A building with a single level counts as fully grown, which
    // also avoids dividing by zero.
    double growth() const { return levels > 1 ? (level - 1.0) / (levels - 1.0) : 1.0; }
    // The foot line is a share of the canvas height above its lower edge. Sizes measured up from
    // it are plain pixels and do not scale with the canvas.
    double footY() const { return bounds.bottom() - bounds.height * kBuildingFootShare; }
    double centreX() const { return bounds.centreX(); }
    // A size that grows from `first` at the first level to `last` at the last.
    double grow(double first, double last) const { return first + (last - first) * growth(); }
};

// A soft oval shadow on the ground under a building.
void groundShadow(cairo_t* context, double cx, double y, double width) {
    // A unit circle is stretched to half the width and 7 pixels of height. The path keeps its
    // shape after the restore, so the fill needs no scale.
    cairo_save(context);
    cairo_translate(context, cx, y);
    cairo_scale(context, width / 2, 7);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill(context);
}

// A wall face from `top` down to `bottom`, lit from the upper left, with an ink outline.
void wall(cairo_t* context, const Rect& rect, const Colour& colour) {
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
    // fillVertical does not use up the path, so the stroke below can outline the same rectangle.
    fillVertical(context, rect.y, rect.bottom(),
                 {{0, colour.lighter(0.12)}, {1, colour.darker(0.18)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
}

// The shaded side of a block, going back `depth` to the right and up.
void sideFace(cairo_t* context, const Rect& front, double depth, const Colour& colour) {
    // Depth is shown by moving `depth` to the right and half of it up, so a depth of 16 goes back
    // 16 and up 8. flatTop and gableRoof use the same slant, which is what makes their edges meet.
    const double right = front.x + front.width;
    cairo_move_to(context, right, front.y);
    cairo_line_to(context, right + depth, front.y - depth / 2);
    cairo_line_to(context, right + depth, front.bottom() - depth / 2);
    cairo_line_to(context, right, front.bottom());
    cairo_close_path(context);
    outlined(context, colour.darker(0.35), 2);
}

// The top of a flat block, seen a little from above.
void flatTop(cairo_t* context, const Rect& front, double depth, const Colour& colour) {
    // The right edge of this face is the upper edge of sideFace, so both need the same front and
    // depth.
    cairo_move_to(context, front.x, front.y);
    cairo_line_to(context, front.x + depth, front.y - depth / 2);
    cairo_line_to(context, front.x + front.width + depth, front.y - depth / 2);
    cairo_line_to(context, front.x + front.width, front.y);
    cairo_close_path(context);
    outlined(context, colour.lighter(0.15), 2);
}

// A block: front wall, shaded side and flat top.
void block(cairo_t* context, const Rect& front, double depth, const Colour& colour) {
    // The front comes last so that its full outline lies over the seams with the side and the top.
    sideFace(context, front, depth, colour);
    flatTop(context, front, depth, colour);
    wall(context, front, colour);
}

// A pitched roof over a front of `width` at `baseY`, `height` high, overhanging a little.
void gableRoof(cairo_t* context, double x, double baseY, double width, double height, double depth,
               const Colour& colour) {
    // Pixels by which the eaves stick out beyond the wall on the left and on the right.
    const double over = 6;
    // The long slope going back.
    cairo_move_to(context, x + width / 2, baseY - height);
    cairo_line_to(context, x + width / 2 + depth, baseY - height - depth / 2);
    cairo_line_to(context, x + width + over + depth, baseY - depth / 2);
    cairo_line_to(context, x + width + over, baseY);
    cairo_close_path(context);
    outlined(context, colour.darker(0.3), 2);
    cairo_move_to(context, x - over, baseY);
    cairo_line_to(context, x + width / 2, baseY - height);
    cairo_line_to(context, x + width + over, baseY);
    cairo_close_path(context);
    fillVertical(context, baseY - height, baseY, {{0, colour.lighter(0.1)}, {1, colour}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
}

// A lit or dark window with a frame and a cross bar.
void window(cairo_t* context, const Rect& rect, bool lit) {
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
    if (lit) {
        fillVertical(context, rect.y, rect.bottom(),
                     {{0, palette::goldLight}, {1, palette::gold.darker(0.1)}});
    } else {
        fillVertical(context, rect.y, rect.bottom(),
                     {{0, palette::steelLight.darker(0.2)}, {1, palette::steelDark}});
    }
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // The frame's stroke has emptied the path, so the cross bars can have their own, thinner line.
    cairo_move_to(context, rect.centreX(), rect.y);
    cairo_line_to(context, rect.centreX(), rect.bottom());
    cairo_move_to(context, rect.x, rect.centreY());
    cairo_line_to(context, rect.x + rect.width, rect.centreY());
    cairo_set_line_width(context, 1.2);
    cairo_stroke(context);
}

// A row of `count` windows spread across `span`, their tops at `top`.
void windowRow(cairo_t* context, double left, double span, double top, int count, double size,
               uint64_t seed) {
    // The seed decides which windows are lit. Callers mix the level and floor into it, so the
    // pattern differs between them but comes out the same for the same building.
    Random random(seed);
    // There is one gap more than there are windows, so the margins at both ends equal the spaces
    // between. A span of 130 with 3 windows of 16 leaves gaps of 20.5 and puts the windows at
    // 20.5, 57 and 93.5.
    const double gap = (span - count * size) / (count + 1);
    for (int i = 0; i < count; ++i) {
        const double x = left + gap + i * (size + gap);
        window(context, {x, top, size, size * 0.85}, random.unit() < 0.55);
    }
}

// A door with planks and a handle.
void door(cairo_t* context, const Rect& rect, const Colour& colour) {
    // The extra 4 pixels of height put the rounded lower corners below the foot line, so the door
    // meets the ground at full width.
    roundedRectPath(context, {rect.x, rect.y, rect.width, rect.height + 4}, 4);
    fillVertical(context, rect.y, rect.bottom(),
                 {{0, colour.lighter(0.1)}, {1, colour.darker(0.25)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    cairo_set_line_width(context, 1);
    // Plank joints lie at each third of the width. The last pixel is left out so that rounding
    // cannot add a joint on the right edge: a door 26 wide gets two, at about 8.7 and 17.3.
    for (double x = rect.x + rect.width / 3; x < rect.x + rect.width - 1; x += rect.width / 3) {
        cairo_move_to(context, x, rect.y + 3);
        cairo_line_to(context, x, rect.bottom());
    }
    cairo_stroke(context);
    cairo_arc(context, rect.x + rect.width * 0.8, rect.centreY(), 1.8, 0, 2 * kPi);
    setColour(context, palette::goldLight);
    cairo_fill(context);
}

// A flag on a pole standing at (x, footY), the cloth waving to the right.
void flag(cairo_t* context, double x, double footY, double poleHeight, double clothWidth,
          const Colour& cloth, bool star) {
    const double top = footY - poleHeight;
    cairo_rectangle(context, x - 1.8, top, 3.6, poleHeight);
    outlined(context, palette::steelLight, 1.2);
    cairo_arc(context, x, top, 3.2, 0, 2 * kPi);
    outlined(context, palette::gold, 1.2);
    const double h = clothWidth * 0.62;
    cairo_move_to(context, x + 2, top + 3);
    // The control points lie 6 above and 6 below the straight edge, which makes the wave. The
    // lower edge runs back through the same points moved down by h, so the cloth has the same
    // height along its length.
    cairo_curve_to(context, x + clothWidth * 0.35, top - 3, x + clothWidth * 0.65, top + 9,
                   x + clothWidth, top + 3);
    cairo_line_to(context, x + clothWidth, top + 3 + h);
    cairo_curve_to(context, x + clothWidth * 0.65, top + 9 + h, x + clothWidth * 0.35, top - 3 + h,
                   x + 2, top + 3 + h);
    cairo_close_path(context);
    // The slanted gradient is light at the pole's upper end and dark at the far lower corner.
    fillGradient(context, x, top, x + clothWidth, top + h,
                 {{0, cloth.lighter(0.15)}, {0.5, cloth}, {1, cloth.darker(0.2)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 1.6);
    cairo_stroke(context);
    if (star)
        drawStar(context, x + clothWidth * 0.48, top + 3 + h / 2, h * 0.32, palette::goldLight);
}

// A low wall of sandbags, `rows` high, from `left` across `width`, resting on `footY`.
void sandbags(cairo_t* context, double left, double width, double footY, int rows) {
    const double bagW = 17;
    const double bagH = 8;
    for (int row = 0; row < rows; ++row) {
        // Rows are one pixel closer than a bag is high, so that they overlap and no ground shows
        // between them.
        const double y = footY - (row + 1) * (bagH - 1);
        // Odd rows start half a bag further in, like bricks.
        const double shift = (row % 2) * bagW / 2;
        // Only whole bags are laid; the 0.5 forgives rounding at the right end. In a width of 52
        // the first row holds three bags, and the shifted one above it holds two.
        for (double x = left + shift; x + bagW <= left + width + 0.5; x += bagW) {
            roundedRectPath(context, {x, y, bagW, bagH}, 3.5);
            outlined(context, palette::khaki.darker(0.08 * row), 1.4);
        }
    }
}

// Riveted steel plates over a wall: the armour of high levels.
void armourPlates(cairo_t* context, const Rect& rect, int columns) {
    // Columns share the width evenly and a plate gives up 1.5 pixels on both sides, so 3 pixels of
    // wall show between two plates. `columns` must not be 0.
    const double w = rect.width / columns;
    for (int i = 0; i < columns; ++i) {
        const Rect plate{rect.x + i * w + 1.5, rect.y, w - 3, rect.height};
        cairo_rectangle(context, plate.x, plate.y, plate.width, plate.height);
        fillVertical(context, plate.y, plate.bottom(),
                     {{0, palette::steelLight}, {1, palette::steel.darker(0.2)}});
        setColour(context, palette::ink);
        cairo_set_line_width(context, 1.5);
        cairo_stroke(context);
        // Four rivets, set 4 pixels in from the plate's corners. The stroke above left the path
        // empty, so they are plain dots.
        for (double y : {plate.y + 4, plate.bottom() - 4}) {
            for (double x : {plate.x + 4, plate.x + plate.width - 4}) {
                cairo_arc(context, x, y, 1.5, 0, 2 * kPi);
                setColour(context, palette::steelDark);
                cairo_fill(context);
            }
        }
    }
}

// A lattice of two legs joined by cross braces, from `footY` up to `top`.
void lattice(cairo_t* context, double cx, double footY, double top, double baseHalf, double topHalf,
             const Colour& colour, double beam) {
    setColour(context, colour);
    cairo_set_line_width(context, beam);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(context, cx - baseHalf, footY);
    cairo_line_to(context, cx - topHalf, top);
    cairo_move_to(context, cx + baseHalf, footY);
    cairo_line_to(context, cx + topHalf, top);
    // One bay for about 26 pixels of height, but at least two: a height of 110 gives 4 bays of
    // 27.5, and one of 60 gives 2.
    const int braces = std::max(2, static_cast<int>((footY - top) / 26));
    for (int i = 0; i < braces; ++i) {
        // The legs lean in, so the half width at both ends of a bay is interpolated between base
        // and top. That makes the braces end exactly on the legs.
        const double y0 = footY - (footY - top) * i / braces;
        const double y1 = footY - (footY - top) * (i + 1) / braces;
        const double h0 = baseHalf + (topHalf - baseHalf) * i / braces;
        const double h1 = baseHalf + (topHalf - baseHalf) * (i + 1) / braces;
        cairo_move_to(context, cx - h0, y0);
        cairo_line_to(context, cx + h1, y1);
        cairo_move_to(context, cx + h0, y0);
        cairo_line_to(context, cx - h1, y1);
        // The level bar at the top of the bay closes the cross; the last one also joins the tops
        // of the legs.
        cairo_move_to(context, cx - h1, y1);
        cairo_line_to(context, cx + h1, y1);
    }
    cairo_stroke(context);
    // Back to cairo's default cap, because later strokes in the same picture do not set one
    // themselves.
    cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
}

// ---- Barracks: a hut that becomes a fortified block of several floors.
void drawBarracks(cairo_t* context, const Site& site) {
    const int level = site.level;
    const double foot = site.footY();
    const double width = site.grow(130, 200);
    // Moved 30 to the left of centre, which leaves room on the right for the side face and, from
    // level 5, the guard tower.
    const double left = site.centreX() - width / 2 - 30;
    const double depth = site.grow(16, 26);
    // The comparisons add as 0 or 1: one floor at levels 1 and 2, two from level 3, three from
    // level 6.
    const int floors = 1 + (level >= 3) + (level >= 6);
    const double floorH = 44;
    groundShadow(context, site.centreX(), foot, width + depth + 40);

    const Colour walls = level >= 4 ? palette::olive : palette::khaki.darker(0.15);
    const Rect front{left, foot - floors * floorH, width, floors * floorH};
    block(context, front, depth, walls);
    // The plates lie over the foot of the finished front, before the door is drawn on top of them.
    if (level >= 7)
        armourPlates(context, {front.x + 4, front.bottom() - 22, front.width - 8, 18}, 6);
    // Floors: a ledge and a row of windows each.
    for (int floor = 0; floor < floors; ++floor) {
        const double top = front.bottom() - (floor + 1) * floorH;
        if (floor > 0) {
            // The ledge is the lower edge of a floor, so the ground floor has none.
            cairo_move_to(context, front.x, top + floorH);
            cairo_line_to(context, front.x + front.width, top + floorH);
            setColour(context, palette::ink.withAlpha(0.7));
            cairo_set_line_width(context, 2);
            cairo_stroke(context);
        }
        const int count = std::max(2, static_cast<int>(width / 42));
        if (floor == 0) {
            // The ground floor's windows are split into two halves with 30 pixels free between
            // them for the door, which is 26 wide.
            const double half = (width - 30) / 2;
            // Half of the row's count goes to each side. At level 1 the width is 130, the count 3
            // and the half 50, so one window stands on each side with a margin of 17.
            windowRow(context, front.x, half, top + 10, count / 2, 16, 11 + level);
            windowRow(context, front.x + half + 30, half, top + 10, count / 2, 16, 23 + level);
        } else {
            windowRow(context, front.x, width, top + 10, count, 16, 37 + level * 7 + floor);
        }
    }
    door(context, {front.centreX() - 13, foot - 34, 26, 34}, palette::forest);
    // The roof: a plank gable for the first levels, a flat concrete one with a parapet after.
    if (level <= 2) {
        // The gable rests on the top edge of the front and takes the same depth, so its slope
        // follows the block's top.
        gableRoof(context, front.x, front.y, front.width, site.grow(34, 40), depth,
                  palette::forest);
        drawStar(context, front.centreX(), front.y - 14, 8, palette::red);
    } else {
        // Wider than the wall by 4 on both sides and resting on its top edge.
        const Rect parapet{front.x - 4, front.y - 10, front.width + 8, 10};
        block(context, parapet, depth, palette::steel);
        drawStar(context, front.centreX(), front.y + 12, 9, palette::red);
    }
    // One row of bags at levels 2 and 3, two at 4 and 5, three from level 6.
    if (level >= 2)
        sandbags(context, front.x + 4, 52, foot, 1 + (level >= 4) + (level >= 6));
    if (level >= 2)
        flag(context, front.x + 14, front.y - (level <= 2 ? 30 : 10), site.grow(50, 70), 34,
             palette::red, level >= 5);
    if (level >= 5) {
        // A guard tower at the right corner.
        const double towerX = front.x + front.width + depth + 4;
        // The tower stands just right of the side face, so its place follows the building's width
        // and depth.
        lattice(context, towerX, foot, foot - site.grow(110, 150), 12, 7,
                palette::forest.darker(0.2), 3);
        // The same height as the lattice above; if one changes without the other, the cabin no
        // longer sits on the legs. It is about 133 at level 5 and 150 at level 8.
        const double cabinY = foot - site.grow(110, 150);
        block(context, {towerX - 13, cabinY - 20, 26, 20}, 6, palette::olive);
        gableRoof(context, towerX - 13, cabinY - 20, 26, 12, 6, palette::forest);
    }
    if (level >= 8)
        flag(context, front.x + front.width - 16, front.y - 10, 62, 30, palette::gold.darker(0.1),
             true);
}

// ---- Rally point: a parade ground with its flag, and tents and stands as it grows.
void drawRally(cairo_t* context, const Site& site) {
    // The ground oval comes first and everything else stands on it: the tent behind, the flag in
    // the middle, and the stand, banners and small flags from level 3 onwards. Positions are taken
    // from the centre and from the oval's width, so they spread out as it grows.
    const int level = site.level;
    const double foot = site.footY();
    const double cx = site.centreX();
    const double groundW = site.grow(170, 226);
    // The parade ground, a trodden sand oval with a white border.
    cairo_save(context);
    cairo_translate(context, cx, foot - 12);
    // Centred 12 above the foot with a half height of 18, the oval reaches from foot - 30 to foot
    // + 6, the same range as the gradient below.
    cairo_scale(context, groundW / 2, 18);
    cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(context);
    fillVertical(context, foot - 30, foot + 6, {{0, palette::sand}, {1, palette::khaki}});
    setColour(context, palette::sandLight);
    cairo_set_line_width(context, 2.5);
    // The path is kept for a second, thinner stroke in ink down the middle of the light border.
    cairo_stroke_preserve(context);
    setColour(context, palette::ink.withAlpha(0.6));
    cairo_set_line_width(context, 1);
    cairo_stroke(context);

    // The tent behind the ground.
    const double tentW = site.grow(78, 110);
    const double tentH = site.grow(52, 72);
    const double tentX = cx - groundW / 2 + 8;
    const double tentFoot = foot - 20;
    cairo_move_to(context, tentX, tentFoot);
    // The tent's top edge runs from 22 to 78 percent of its width, so both sides slope equally.
    cairo_line_to(context, tentX + tentW * 0.22, tentFoot - tentH);
    cairo_line_to(context, tentX + tentW * 0.78, tentFoot - tentH);
    cairo_line_to(context, tentX + tentW, tentFoot);
    cairo_close_path(context);
    fillVertical(context, tentFoot - tentH, tentFoot,
                 {{0, palette::oliveLight}, {1, palette::olive.darker(0.2)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // The entrance is a triangle 24 wide at the ground that reaches 70 percent of the tent's
    // height.
    cairo_move_to(context, tentX + tentW / 2 - 12, tentFoot);
    cairo_line_to(context, tentX + tentW / 2, tentFoot - tentH * 0.7);
    cairo_line_to(context, tentX + tentW / 2 + 12, tentFoot);
    cairo_close_path(context);
    outlined(context, palette::darkGreen, 1.5);

    // The flag in the middle, taller each level.
    const double poleH = site.grow(120, 200);
    flag(context, cx + 20, foot - 14, poleH, site.grow(40, 58), palette::red, level >= 2);
    // A plinth for the pole.
    block(context, {cx + 10, foot - 22, 20, 10}, 6, palette::steel);

    if (level >= 3) {
        // The reviewing stand with its steps, on the right.
        const Rect stand{cx + 44, foot - 44, site.grow(50, 62), 26};
        block(context, stand, 10, palette::khaki.darker(0.25));
        // Each step lies 4 further right and 8 higher than the one before. Three steps climb 24 of
        // the stand's 26 pixels, and the last overlaps its left edge.
        for (int step = 0; step < 3; ++step) {
            cairo_rectangle(context, stand.x - 12 + step * 4, stand.bottom() - (step + 1) * 8, 12,
                            8);
            outlined(context, palette::khaki.darker(0.35), 1.2);
        }
        cairo_rectangle(context, stand.x + 4, stand.y - 6, stand.width - 8, 6);
        outlined(context, palette::red, 1.2);
    }
    if (level >= 4) {
        // Side banners.
        for (double x : {cx - groundW / 2 + 4, cx + groundW / 2 - 10}) {
            cairo_rectangle(context, x, foot - 92, 3, 78);
            outlined(context, palette::steelLight, 1);
            cairo_rectangle(context, x + 3, foot - 90, 14, 34);
            fillVertical(context, foot - 90, foot - 56,
                         {{0, palette::gold}, {1, palette::orange.darker(0.1)}});
            setColour(context, palette::ink);
            cairo_set_line_width(context, 1.2);
            cairo_stroke(context);
        }
    }
    if (level >= 5) {
        // Two smaller flags beside the big one.
        flag(context, cx - 22, foot - 16, poleH * 0.6, 28, palette::forest.lighter(0.2), false);
        flag(context, cx + 62, foot - 42, poleH * 0.55, 26, palette::steelLight, false);
    }
    // The pole's top is at foot - 14 - poleH; the star is centred 12 above it.
    if (level >= 6)
        drawStar(context, cx + 20, foot - 14 - poleH - 12, 10, palette::goldLight);
}

// ---- Gold mine: a tunnel in a rock with a winding tower and carts of gold.
void drawMine(cairo_t* context, const Site& site) {
    // The rock is laid down first, then the tunnel mouth, the rails with their carts, and the
    // winding tower in front of the rock. The left part of the picture holds the mouth, so that
    // rails and carts can run to the right.
    const int level = site.level;
    const double foot = site.footY();
    const double cx = site.centreX();
    const double rockW = site.grow(150, 214);
    const double rockH = site.grow(78, 110);
    groundShadow(context, cx, foot, rockW + 10);

    // The rock: a lumpy hill.
    Random random(static_cast<uint64_t>(90 + level));
    const double rockLeft = cx - rockW / 2;
    cairo_move_to(context, rockLeft, foot);
    const int bumps = 7;
    for (int i = 0; i <= bumps; ++i) {
        const double u = static_cast<double>(i) / bumps;
        // The sine is 0 at both ends, where only the fixed 8 pixels of height are left, and
        // largest in the middle. The random factor makes the eight points uneven.
        const double h = rockH * std::sin(u * kPi) * random.between(0.8, 1.05) + 8;
        cairo_line_to(context, rockLeft + u * rockW, foot - h);
    }
    cairo_line_to(context, rockLeft + rockW, foot);
    cairo_close_path(context);
    fillVertical(context, foot - rockH, foot,
                 {{0, palette::steelLight.darker(0.1)}, {1, palette::steelDark}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // Gold veins glinting in the rock.
    for (int i = 0; i < 3 + level; ++i) {
        // Veins grow from 4 at level 1 to 9 at level 6. They continue the rock's random sequence,
        // so a different number of bumps also moves the veins.
        const double x = random.between(rockLeft + 20, rockLeft + rockW - 20);
        const double y = random.between(foot - rockH * 0.7, foot - 20);
        cairo_arc(context, x, y, random.between(2, 3.5), 0, 2 * kPi);
        setColour(context, palette::goldLight);
        cairo_fill(context);
    }

    // The tunnel mouth with its timber (later steel) frame.
    const double mouthW = site.grow(40, 52);
    const double mouthH = site.grow(42, 54);
    const double mouthX = cx - mouthW / 2 - 16;
    cairo_move_to(context, mouthX, foot);
    // The side stops half a mouth's width below the top, where the half circle takes over; its
    // highest point is then exactly mouthH above the foot. With y pointing down, the arc from pi
    // to 2 pi goes over the top.
    cairo_line_to(context, mouthX, foot - mouthH + mouthW / 2);
    cairo_arc(context, mouthX + mouthW / 2, foot - mouthH + mouthW / 2, mouthW / 2, kPi, 2 * kPi);
    cairo_line_to(context, mouthX + mouthW, foot);
    cairo_close_path(context);
    setColour(context, palette::ink.lighter(0.05));
    cairo_fill(context);
    const Colour timber = level >= 4 ? palette::steel : palette::orangeDark.lighter(0.1);
    // The posts overlap the edges of the dark opening, so its rough sides are hidden behind them.
    for (double x : {mouthX - 4, mouthX + mouthW - 2}) {
        cairo_rectangle(context, x, foot - mouthH, 6, mouthH);
        outlined(context, timber, 1.5);
    }
    cairo_rectangle(context, mouthX - 8, foot - mouthH - 6, mouthW + 16, 8);
    outlined(context, timber, 1.5);

    // Rails out of the tunnel and the carts on them.
    setColour(context, palette::steelDark);
    cairo_set_line_width(context, 2);
    cairo_move_to(context, mouthX + 4, foot - 2);
    cairo_line_to(context, cx + rockW / 2 + 6, foot - 2);
    cairo_stroke(context);
    // The whole-number division adds a cart at every second level: 1, 2, 2, 3, 3 and 4.
    const int carts = 1 + level / 2;
    for (int i = 0; i < carts; ++i) {
        const double x = mouthX + mouthW + 6 + i * 30;
        // Stops before a cart would come within 4 pixels of the canvas edge. In a canvas 250 wide
        // at level 6 the carts start at 141, 171, 201 and 231; the fourth would end at 257, so
        // three are drawn.
        if (x + 26 > site.bounds.x + site.bounds.width - 4)
            break;
        // Gold heaped in the cart.
        for (int n = 0; n < 4; ++n) {
            // Every second lump sits 3 higher. The heap is drawn before the cart, whose body then
            // covers its lower part.
            cairo_arc(context, x + 5 + n * 5.5, foot - 19 - (n % 2) * 3, 4, 0, 2 * kPi);
            outlined(context, palette::gold, 1);
        }
        // The body narrows from 26 at the rim to 18 at the bottom; the wheels come last and
        // overlap its lower edge.
        cairo_move_to(context, x, foot - 18);
        cairo_line_to(context, x + 26, foot - 18);
        cairo_line_to(context, x + 22, foot - 6);
        cairo_line_to(context, x + 4, foot - 6);
        cairo_close_path(context);
        outlined(context, palette::steel.darker(0.1), 1.5);
        for (double wx : {x + 7, x + 19}) {
            cairo_arc(context, wx, foot - 4, 3, 0, 2 * kPi);
            outlined(context, palette::steelDark, 1);
        }
    }

    // The winding tower on the rock, taller and of steel at higher levels.
    const double towerX = cx + rockW * 0.18;
    // The legs start 55 percent up the rock, and since the tower is drawn later they stand in
    // front of it.
    const double towerFoot = foot - rockH * 0.55;
    const double towerTop = towerFoot - site.grow(60, 120);
    lattice(context, towerX, towerFoot, towerTop, site.grow(14, 20), 6,
            level >= 4 ? palette::steelDark : palette::orangeDark, level >= 4 ? 3.2 : 3.6);
    // The wheel is centred on the top of the legs, which covers their ends; the small dark arc is
    // its hub.
    cairo_arc(context, towerX, towerTop, site.grow(9, 13), 0, 2 * kPi);
    outlined(context, level >= 5 ? palette::red : palette::steel, 2);
    cairo_arc(context, towerX, towerTop, 3, 0, 2 * kPi);
    setColour(context, palette::ink);
    cairo_fill(context);
    if (level >= 3) {
        // The engine shed beside the tower.
        const Rect shed{towerX + 14, towerFoot - 22, site.grow(30, 44), 22};
        block(context, shed, 8, palette::khaki.darker(0.2));
        gableRoof(context, shed.x, shed.y, shed.width, 12, 8, palette::red.darker(0.25));
        window(context, {shed.x + 6, shed.y + 6, 10, 9}, true);
    }
    if (level >= 2)
        flag(context, towerX, towerTop - 10, 26, 20, palette::gold.darker(0.05), false);
    if (level >= 6) {
        // A heap of gold at the mouth.
        for (int n = 0; n < 7; ++n)
            drawCoin(context, mouthX - 18 + (n % 4) * 9, foot - 6 - (n / 4) * 8, 6);
    }
}

// ---- Shop: a store with a striped awning that becomes a trading house.
void awning(cairo_t* context, double x, double y, double width, int stripes) {
    // The stripes share the width evenly, and their lower edges lean 4 to the right. A half circle
    // as wide as the stripe hangs under each one, in a slightly darker shade.
    const double w = width / stripes;
    for (int i = 0; i < stripes; ++i) {
        cairo_move_to(context, x + i * w, y);
        cairo_line_to(context, x + (i + 1) * w, y);
        cairo_line_to(context, x + (i + 1) * w + 4, y + 18);
        cairo_line_to(context, x + i * w + 4, y + 18);
        cairo_close_path(context);
        setColour(context, i % 2 == 0 ? palette::orange : palette::sandLight);
        cairo_fill(context);
        // The fill before this has emptied the path, so the arc starts alone. From 0 to pi it runs
        // through the lower half, because y points down.
        cairo_arc(context, x + i * w + w / 2 + 4, y + 18, w / 2, 0, kPi);
        setColour(context, i % 2 == 0 ? palette::orange.darker(0.1) : palette::sand);
        cairo_fill(context);
    }
    // Only the straight band gets an outline, 4 wider to take in the lean; the half circles below
    // it have none.
    cairo_rectangle(context, x, y, width + 4, 18);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 1.6);
    cairo_stroke(context);
}

// `foot` is the height the crate stands on, which lets a caller stack one on another.
void crate(cairo_t* context, double x, double foot, double size) {
    cairo_rectangle(context, x, foot - size, size, size);
    outlined(context, palette::orangeDark.lighter(0.25), 1.5);
    cairo_move_to(context, x, foot - size);
    cairo_line_to(context, x + size, foot);
    cairo_move_to(context, x + size, foot - size);
    cairo_line_to(context, x, foot);
    setColour(context, palette::orangeDark);
    cairo_set_line_width(context, 1.4);
    cairo_stroke(context);
}

void drawShop(cairo_t* context, const Site& site) {
    // The block comes first, then the ground floor's window, door and awning, the upper windows,
    // the sign on the roof, and last the crates and flags around it.
    const int level = site.level;
    const double foot = site.footY();
    const double width = site.grow(120, 178);
    const double left = site.centreX() - width / 2 - 14;
    const double depth = site.grow(14, 22);
    // One floor at level 1, two at levels 2 and 3, three from level 4.
    const int floors = 1 + (level >= 2) + (level >= 4);
    const double floorH = 46;
    groundShadow(context, site.centreX(), foot, width + depth + 30);

    const Rect front{left, foot - floors * floorH, width, floors * floorH};
    block(context, front, depth, level >= 3 ? palette::sand.darker(0.1) : palette::khaki);
    // The shop window and door on the ground floor.
    const Rect shopWindow{front.x + 10, foot - 36, width * 0.5, 26};
    cairo_rectangle(context, shopWindow.x, shopWindow.y, shopWindow.width, shopWindow.height);
    fillVertical(context, shopWindow.y, shopWindow.bottom(),
                 {{0, palette::goldLight}, {1, palette::gold.darker(0.15)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    drawCoin(context, shopWindow.centreX(), shopWindow.centreY(), 9);
    door(context, {front.x + width - 34, foot - 36, 24, 36}, palette::orangeDark);
    // Hangs over the upper edges of the shop window and the door, so it has to be drawn after
    // them. At width 120 it has 6 stripes of 18 pixels.
    awning(context, front.x + 4, foot - floorH + 2, width - 12,
           std::max(5, static_cast<int>(width / 18)));
    // Starts at 1 because the ground floor has the shop window instead of a row.
    for (int floor = 1; floor < floors; ++floor) {
        const double top = foot - (floor + 1) * floorH;
        windowRow(context, front.x, width, top + 12, std::max(2, static_cast<int>(width / 40)), 16,
                  51 + level * 3 + floor);
    }
    // The sign board on the roof with a big coin.
    const double signW = site.grow(60, 96);
    const Rect sign{front.centreX() - signW / 2, front.y - 28, signW, 24};
    // The board ends 4 above the roof. The two posts are 6 long, so they bridge that gap and reach
    // 2 into the front.
    cairo_rectangle(context, sign.centreX() - 14, sign.bottom(), 3, 6);
    cairo_rectangle(context, sign.centreX() + 11, sign.bottom(), 3, 6);
    setColour(context, palette::ink);
    cairo_fill(context);
    bevelPanel(context, sign, 5, level >= 5 ? palette::gold : palette::forest);
    drawCoin(context, sign.x + 14, sign.centreY(), 9);
    // One small coin per level, but no more than four, so that they stay on the board. At level 4
    // the board is 87 wide and the last coin is centred 79 from its left edge.
    for (int i = 0; i < std::min(level, 4); ++i)
        drawCoin(context, sign.x + 34 + i * 15, sign.centreY(), 6);

    crate(context, front.x - 22, foot, 18);
    // Raised by 18, the size of the crate below, so that it rests on top of it.
    if (level >= 2)
        crate(context, front.x - 14, foot - 18, 14);
    if (level >= 3)
        crate(context, front.x + width + depth + 2, foot, 20);
    if (level >= 4)
        flag(context, front.x + 8, front.y - 2, 46, 28, palette::orange, false);
    if (level >= 5)
        flag(context, front.x + width - 6, front.y - 2, 46, 28, palette::gold.darker(0.05), true);
}

// ---- Laboratory: a concrete block with an observatory dome, antennas and a radar.
void drawLab(cairo_t* context, const Site& site) {
    // Block, window bands, door and dome are there from the first level. The mast, the radar, the
    // tank and the second dome are added by later levels, placed from the front's edges so that
    // they follow its growth.
    const int level = site.level;
    const double foot = site.footY();
    const double width = site.grow(120, 180);
    const double left = site.centreX() - width / 2 - 12;
    const double depth = site.grow(14, 24);
    // One floor at levels 1 and 2, two at 3 and 4, three from level 5.
    const int floors = 1 + (level >= 3) + (level >= 5);
    const double floorH = 42;
    groundShadow(context, site.centreX(), foot, width + depth + 40);

    const Rect front{left, foot - floors * floorH, width, floors * floorH};
    block(context, front, depth, palette::steelLight.darker(0.05));
    // Blue-lit strip windows, one band per floor.
    for (int floor = 0; floor < floors; ++floor) {
        const double top = foot - (floor + 1) * floorH + 10;
        const Rect band{front.x + 8, top, width - 16, 14};
        cairo_rectangle(context, band.x, band.y, band.width, band.height);
        fillVertical(context, band.y, band.bottom(),
                     {{0, Colour::hex(0xBFE6F2)}, {1, Colour::hex(0x4C8DA6)}});
        setColour(context, palette::ink);
        cairo_set_line_width(context, 1.6);
        cairo_stroke(context);
        // Dividers stand 18 apart, counted from the left end, so the last pane takes whatever
        // width is left.
        for (double x = band.x + 18; x < band.x + band.width; x += 18) {
            cairo_move_to(context, x, band.y);
            cairo_line_to(context, x, band.bottom());
        }
        cairo_set_line_width(context, 1);
        cairo_stroke(context);
    }
    door(context, {front.x + 10, foot - 24, 20, 24}, palette::steelDark);
    // A hazard band by the door.
    hazardStripes(context, {front.x + width - 40, foot - 12, 32, 8}, palette::ink, palette::gold,
                  6);

    // The observatory dome on the roof.
    const double domeR = site.grow(24, 36);
    const double domeX = front.x + width * 0.62;
    // The upper half of a circle resting on the roof line; closing the path draws its flat base.
    cairo_arc(context, domeX, front.y, domeR, kPi, 2 * kPi);
    cairo_close_path(context);
    fillGradient(context, domeX - domeR, front.y - domeR, domeX + domeR, front.y,
                 {{0, palette::white}, {1, palette::steel}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // The dark slit begins 2 below the top of the dome, so the dome's outline stays whole, and
    // ends at the roof.
    cairo_rectangle(context, domeX - 4, front.y - domeR + 2, 8, domeR - 2);
    setColour(context, palette::steelDark);
    cairo_fill(context);

    if (level >= 2) {
        // An antenna mast with a red light.
        const double x = front.x + 16;
        const double h = site.grow(40, 64);
        lattice(context, x, front.y, front.y - h, 6, 2, palette::steelDark, 2);
        // The light sits on the mast's tip, 3 above the top of the lattice.
        cairo_arc(context, x, front.y - h - 3, 3.5, 0, 2 * kPi);
        outlined(context, palette::redLight, 1);
    }
    if (level >= 4) {
        // The radar dish on the far corner.
        const double x = front.x + width + depth - 8;
        const double y = front.y - depth / 2;
        cairo_rectangle(context, x - 2, y - 22, 4, 22);
        outlined(context, palette::steel, 1);
        cairo_save(context);
        cairo_translate(context, x, y - 26);
        cairo_rotate(context, -0.5);
        // The half circle becomes a bowl 32 wide and 8 deep, and the turn of -0.5 tips its opening
        // up to the left. The transform is undone before the outline, because a pen used under
        // this scale would be drawn unevenly thick.
        cairo_scale(context, 16, 8);
        cairo_arc(context, 0, 0, 1, 0, kPi);
        cairo_restore(context);
        cairo_close_path(context);
        outlined(context, palette::white.darker(0.05), 1.6);
    }
    if (level >= 5) {
        // A tank of chemicals with its pipe.
        const double x = front.x - 20;
        roundedRectPath(context, {x - 8, foot - 50, 22, 50}, 10);
        fillVertical(context, foot - 50, foot, {{0, palette::oliveLight}, {1, palette::olive}});
        setColour(context, palette::ink);
        cairo_set_line_width(context, 1.8);
        cairo_stroke(context);
        // The pipe joins the tank's right side to the wall, a gap of 6 pixels, and is drawn over
        // the outlines of both.
        cairo_move_to(context, x + 14, foot - 36);
        cairo_line_to(context, front.x, foot - 36);
        setColour(context, palette::steelDark);
        cairo_set_line_width(context, 4);
        cairo_stroke(context);
    }
    if (level >= 6) {
        // A second, smaller dome and a flag.
        cairo_arc(context, front.x + width * 0.26, front.y, domeR * 0.6, kPi, 2 * kPi);
        cairo_close_path(context);
        outlined(context, palette::steelLight, 2);
        // The pole stands on the highest point of the small dome, so it has to use the same centre
        // and radius as the arc above.
        flag(context, front.x + width * 0.26, front.y - domeR * 0.6, 34, 24, palette::red, true);
    }
}

using DrawBuilding = void (*)(cairo_t*, const Site&);

// One picture per level under `prefix`: prefix + level + ".png". The canvas is only as tall as
// the level's building (from `lowest` at the first level to the full height at the last), so the
// building's menu hangs just above it.
void addLevels(std::vector<Picture>& table, const std::string& prefix, int width, int lowest,
               int levels, DrawBuilding draw) {
    for (int level = 1; level <= levels; ++level) {
        // The same formula as Site::growth, so canvas and building grow in step; change them
        // together.
        const double growth = levels > 1 ? (level - 1.0) / (levels - 1.0) : 1.0;
        // The barracks go from 170 to 260 in eight levels, so level 2 is 170 + 90 / 7, rounded to
        // 183. Nothing scales a drawing down to its canvas, so `lowest` must leave room for the
        // first level.
        const int height =
            static_cast<int>(std::lround(lowest + (kCanvasHeight - lowest) * growth));
        // The values are captured by copy because the entry is used after this loop has ended. The
        // Site is made from the bounds of the call itself.
        table.push_back({prefix + std::to_string(level) + ".png", width, height,
                         [draw, level, levels](cairo_t* context, const Rect& bounds) {
                             draw(context, Site{bounds, level, levels});
                         }});
    }
}

}  // namespace

std::vector<Picture> buildingPictures() {
    std::vector<Picture> table;
    // The level is put right behind the prefix, giving "mainmenu/map/barracks1.png" up to 8. The
    // counts add up to 31 pictures, and the width stays the same for all levels of a building.
    addLevels(table, "mainmenu/map/barracks", 280, 170, kBarracksLevels, drawBarracks);
    addLevels(table, "mainmenu/map/rally", 250, 190, kRallyLevels, drawRally);
    addLevels(table, "mainmenu/map/mine/mine", 250, 190, kMineLevels, drawMine);
    addLevels(table, "mainmenu/map/shop", 240, 130, kShopLevels, drawShop);
    addLevels(table, "mainmenu/map/lab", 260, 130, kLabLevels, drawLab);
    return table;
}

}  // namespace assetgen
