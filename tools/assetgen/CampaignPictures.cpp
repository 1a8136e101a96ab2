/*
 * Draws the pictures of the campaign map and the level-up window with cairo and offers them as one
 * table of path, size and drawing function. campaignPictures builds that table; nothing is painted
 * until a caller runs an entry's function with a context and the bounds to fill. Places on the map
 * are kept as fractions with y pointing up, and pixel turns them into cairo's top-down coordinates
 * for villages and roads. The roads are transparent pictures of the map's own size, so they line
 * up when laid over it. Each drawing paints back to front, and those that set a clip restore the
 * context afterwards.
 */
#include "CampaignPictures.h"

#include "IconPictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Draw.h"
#include "Random.h"
#include "SystemFonts.h"
#include "TypeFace.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMapWidth = 960;
constexpr int kMapHeight = 540;
// Sizes kMarks and sets how many roads and marks campaignPictures adds. If it grows without new
// entries in kMarks, the extra points are zero and the road runs off to the map's lower left
// corner.
constexpr int kGroups = 5;

// The centres of the group marks as fractions of the map (0 left/bottom), the same as the
// "relation_x" and "relation_y" of mainmenu/levels_map/map_config.plist.
struct MapPoint {
    double x;
    double y;
};
constexpr MapPoint kMarks[kGroups] = {
    {0.14, 0.30}, {0.33, 0.62}, {0.52, 0.36}, {0.70, 0.66}, {0.86, 0.38}};

// A point of the map in cairo's top-down pixels.
MapPoint pixel(const MapPoint& point, const Rect& bounds) {
    // On the 960 x 540 map at the origin, the first mark (0.14, 0.30) lands at x = 134.4 and y =
    // 0.70 * 540 = 378.
    return {bounds.x + point.x * bounds.width, bounds.y + (1 - point.y) * bounds.height};
}

const Colour kSea = Colour::hex(0x3D6C7A);
const Colour kRoad = Colour::hex(0xD8C08A);

// Works in three stages: the sea, then everything on land under a clip of the coastline, then the
// compass and the edge shading over the whole picture. One Random with a fixed seed feeds the
// coast, the mountains and the woods in turn, so an added, removed or moved draw changes all the
// random shapes after it.
void drawMap(cairo_t* context, const Rect& bounds) {
    // Sea, then the land mass with a sandy shore.
    cairo_rectangle(context, bounds.x, bounds.y, bounds.width, bounds.height);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, kSea.lighter(0.1)}, {1, kSea.darker(0.25)}});
    cairo_new_path(context);
    Random random(7);
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * kPi * i / steps;
        // Both sine waves have whole-number frequencies and return to their start after a full
        // turn, so the coast closes with no step beyond the small random part. The factor stays
        // within 1 ± 0.095, which puts the coast at most 0.49 * 1.095 = 0.537 of the width from
        // the centre, slightly past the picture's edge.
        const double wobble = 1 + 0.05 * std::sin(5 * t) + 0.03 * std::sin(11 * t + 1) +
                              random.between(-0.015, 0.015);
        const double x = bounds.centreX() + std::cos(t) * bounds.width * 0.49 * wobble;
        const double y = bounds.centreY() + std::sin(t) * bounds.height * 0.47 * wobble;
        i == 0 ? cairo_move_to(context, x, y) : cairo_line_to(context, x, y);
    }
    cairo_close_path(context);
    cairo_save(context);
    setColour(context, palette::sand);
    cairo_set_line_width(context, 18);
    // The land fill that follows covers the inner half of this stroke and leaves a beach about 9
    // px wide outside the coast. Stroke and fill both keep the path because cairo_clip still needs
    // it.
    cairo_stroke_preserve(context);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, palette::oliveLight}, {0.5, palette::olive}, {1, palette::forest}});
    // Until cairo_restore nothing can paint over the beach or the sea, so blotches, trees and the
    // river may overrun the coast and are cut off there.
    cairo_clip(context);
    camouflage(context, bounds, 11,
               {palette::forest.withAlpha(0.35), palette::khaki.withAlpha(0.3)}, 70, 70);
    // Mountains along the north, a lake with its river running to the sea, woods and villages.
    for (int i = 0; i < 9; ++i) {
        const double x = bounds.x + bounds.width * (0.12 + i * 0.1) + random.between(-20, 20);
        const double base = bounds.y + bounds.height * random.between(0.2, 0.26);
        const double height = random.between(50, 85);
        // Tying the half width to the height gives all the mountains the same slope: a peak 60 px
        // high reaches 48 px to each side.
        const double half = height * 0.8;
        cairo_new_path(context);
        cairo_move_to(context, x - half, base);
        cairo_line_to(context, x, base - height);
        cairo_line_to(context, x + half, base);
        cairo_close_path(context);
        // The stops at 0.5 and 0.51 make an almost hard edge below the summit, splitting the
        // mountain into a lit left face and a shaded right one. The fill keeps the path, which the
        // ink outline then strokes.
        fillGradient(context, x - half, base, x + half, base,
                     {{0, palette::khaki.darker(0.15)},
                      {0.5, palette::khaki.darker(0.3)},
                      {0.51, palette::khaki.darker(0.5)},
                      {1, palette::khaki.darker(0.55)}});
        setColour(context, palette::ink.withAlpha(0.6));
        cairo_set_line_width(context, 2);
        cairo_stroke(context);
        cairo_new_path(context);
        // The cap's lower corners lie at 0.7 of the height, where the flanks are 0.8 * 0.3 = 0.24
        // heights from the axis, so 0.25 brings them onto the outline. The two points between them
        // make the snow's lower edge jagged.
        cairo_move_to(context, x - height * 0.25, base - height * 0.7);
        cairo_line_to(context, x, base - height);
        cairo_line_to(context, x + height * 0.25, base - height * 0.7);
        cairo_line_to(context, x + height * 0.08, base - height * 0.76);
        cairo_line_to(context, x - height * 0.06, base - height * 0.68);
        cairo_close_path(context);
        setColour(context, palette::sandLight);
        cairo_fill(context);
    }
    const double lakeX = bounds.x + bounds.width * 0.43;
    const double lakeY = bounds.y + bounds.height * 0.72;
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    // The river comes before the lake so that the lake's disc hides its round start. It ends 10 px
    // below the picture, and the clip cuts it off at the coast.
    cairo_move_to(context, lakeX, lakeY);
    cairo_curve_to(context, lakeX + 60, lakeY + 40, lakeX + 10, lakeY + 90, lakeX + 70,
                   bounds.bottom() + 10);
    setColour(context, palette::sand);
    cairo_set_line_width(context, 13);
    // The 13 px sand stroke under 8 px of water leaves a bank of 2.5 px on either side.
    cairo_stroke_preserve(context);
    setColour(context, kSea.lighter(0.15));
    cairo_set_line_width(context, 8);
    cairo_stroke(context);
    cairo_arc(context, lakeX, lakeY, 38, 0, 2 * kPi);
    setColour(context, kSea.lighter(0.15));
    cairo_fill_preserve(context);
    setColour(context, palette::sand);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
    for (int wood = 0; wood < 16; ++wood) {
        const double cx = bounds.x + random.between(0.06, 0.94) * bounds.width;
        // Starting at 0.32 of the height keeps the woods off the mountains: the highest crown can
        // reach 172.8 - 14 - 10 = 148.8 px, while the lowest mountain foot is at 0.26 * 540 =
        // 140.4 px.
        const double cy = bounds.y + random.between(0.32, 0.92) * bounds.height;
        for (int tree = 0; tree < 6; ++tree) {
            const double x = cx + random.between(-26, 26);
            const double y = cy + random.between(-14, 14);
            const double r = random.between(6, 10);
            // A tree is three discs: a shadow 3 px lower, the crown, and a highlight to the upper
            // left, the side from which the mountains are lit too.
            cairo_arc(context, x, y + 3, r, 0, 2 * kPi);
            setColour(context, palette::ink.withAlpha(0.3));
            cairo_fill(context);
            cairo_arc(context, x, y, r, 0, 2 * kPi);
            setColour(context, palette::darkGreen);
            cairo_fill(context);
            cairo_arc(context, x - r * 0.3, y - r * 0.3, r * 0.5, 0, 2 * kPi);
            setColour(context, palette::forest.lighter(0.25));
            cairo_fill(context);
        }
    }
    const MapPoint villages[] = {
        {0.24, 0.18}, {0.44, 0.55}, {0.61, 0.2}, {0.78, 0.52}, {0.62, 0.8}};
    for (const MapPoint& village : villages) {
        const MapPoint at = pixel(village, bounds);
        for (int house = 0; house < 3; ++house) {
            // Houses stand 16 px apart with the middle one 8 px lower. The village at (0.24, 0.18)
            // is centred on x = 230.4, so its houses are at 214.4, 230.4 and 246.4.
            const double x = at.x + (house - 1) * 16;
            const double y = at.y + (house % 2) * 8;
            cairo_rectangle(context, x - 6, y - 5, 12, 9);
            outlined(context, palette::sandLight, 1.2);
            cairo_move_to(context, x - 8, y - 5);
            cairo_line_to(context, x, y - 12);
            cairo_line_to(context, x + 8, y - 5);
            cairo_close_path(context);
            outlined(context, palette::red.darker(0.1), 1.2);
        }
    }
    // Lifts the coastline clip, which would otherwise cut into the compass where it reaches over
    // the sea.
    cairo_restore(context);
    // A compass rose in the lower right corner.
    const double cx = bounds.x + bounds.width - 70;
    const double cy = bounds.bottom() - 70;
    starPath(context, cx, cy, 34, 8, 4);
    outlined(context, palette::sandLight, 2);
    cairo_arc(context, cx, cy, 5, 0, 2 * kPi);
    outlined(context, palette::red, 1.5);
    // Comes last so that the shading falls on sea, land and compass alike.
    vignette(context, bounds, 0.45);
}

// The road from the first mark to mark `open` (1-based); a transparent picture over the map.
void drawRoad(cairo_t* context, const Rect& bounds, int open) {
    // With one group open there is no stretch to draw, so this road picture gets no paint. `open`
    // must not exceed kGroups, because the loop reads kMarks up to index open - 1.
    if (open < 2)
        return;
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    const MapPoint start = pixel(kMarks[0], bounds);
    cairo_new_path(context);
    cairo_move_to(context, start.x, start.y);
    for (int i = 1; i < open; ++i) {
        const MapPoint from = pixel(kMarks[i - 1], bounds);
        const MapPoint to = pixel(kMarks[i], bounds);
        // A gentle bend between two marks.
        const double bend = (i % 2 ? -1 : 1) * 40;
        // The control points stand at one and two thirds of the way across, shifted by `bend` in
        // opposite directions, which gives an S curve. The first stretch runs from (134.4, 378) to
        // (316.8, 205.2) with controls at (195.2, 338) and (256, 245.2). As the sign flips with
        // each stretch, two stretches meet at an angle, which the round join softens.
        cairo_curve_to(context, from.x + (to.x - from.x) / 3, from.y + bend,
                       from.x + 2 * (to.x - from.x) / 3, to.y - bend, to.x, to.y);
    }
    // One path is stroked three times from wide to narrow; the 16 px ink under the 10 px road
    // shows as a 3 px edge on both sides.
    setColour(context, palette::ink.withAlpha(0.55));
    cairo_set_line_width(context, 16);
    cairo_stroke_preserve(context);
    setColour(context, kRoad);
    cairo_set_line_width(context, 10);
    cairo_stroke_preserve(context);
    const double dashes[] = {10, 12};
    // The dash pattern stays set on the context, so it has to follow the solid strokes. Round caps
    // add 1.5 px to both ends of a dash, so it looks 13 px long with gaps of 9 px.
    cairo_set_dash(context, dashes, 2, 0);
    setColour(context, palette::red.withAlpha(0.85));
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
}

// A round shield badge with the group's number.
void drawMark(cairo_t* context, const Rect& bounds, int group) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    // The margin of 3 px makes room for the shadow: in a 64 px picture the radius is 29, and the
    // shadow ends at 32 + 3 + 29 = 64, right at the bottom edge.
    const double r = std::min(bounds.width, bounds.height) / 2 - 3;
    cairo_arc(context, cx, cy + 3, r, 0, 2 * kPi);
    setColour(context, palette::ink.withAlpha(0.4));
    cairo_fill(context);
    cairo_arc(context, cx, cy, r, 0, 2 * kPi);
    fillVertical(context, cy - r, cy + r, {{0, palette::goldLight}, {1, palette::orangeDark}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2.5);
    cairo_stroke(context);
    cairo_arc(context, cx, cy, r * 0.76, 0, 2 * kPi);
    fillVertical(context, cy - r, cy + r, {{0, palette::olive}, {1, palette::darkGreen}});
    setColour(context, palette::ink.withAlpha(0.7));
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
    const std::string number = std::to_string(group);
    TypeFace face(kCondensedBoldFont, r * 1.05);
    // The text is placed by its baseline, so it is set 0.38 of the radius below the centre, 11 px
    // for a radius of 29, to bring the digits near the middle.
    outlinedText(context, face, number, cx, cy + r * 0.38, palette::sandLight, palette::sand, 2.5);
}

// A red pennant on a pole, the pole's foot at the lower left.
void drawFlag(cairo_t* context, const Rect& bounds) {
    const double pole = bounds.x + 6;
    cairo_rectangle(context, pole - 2, bounds.y + 3, 4, bounds.height - 6);
    outlined(context, palette::steelLight, 1.5);
    cairo_new_path(context);
    cairo_move_to(context, pole + 2, bounds.y + 5);
    cairo_curve_to(context, bounds.x + bounds.width * 0.5, bounds.y, bounds.x + bounds.width * 0.7,
                   bounds.y + bounds.height * 0.3, bounds.x + bounds.width - 3,
                   bounds.y + bounds.height * 0.18);
    // Steps back from the tip to slant the free end: in the 40 px wide picture the tip is at x =
    // 37 and this corner at x = 28. The lower edge then returns to the pole's right side, where
    // the cloth began.
    cairo_line_to(context, bounds.x + bounds.width * 0.7, bounds.y + bounds.height * 0.36);
    cairo_curve_to(context, bounds.x + bounds.width * 0.5, bounds.y + bounds.height * 0.5,
                   bounds.x + bounds.width * 0.3, bounds.y + bounds.height * 0.42, pole + 2,
                   bounds.y + bounds.height * 0.5);
    cairo_close_path(context);
    fillVertical(context, bounds.y, bounds.y + bounds.height * 0.5,
                 {{0, palette::redLight}, {1, palette::red.darker(0.2)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    drawStar(context, bounds.x + bounds.width * 0.42, bounds.y + bounds.height * 0.25, 6,
             palette::goldLight);
}

void drawBackButton(cairo_t* context, const Rect& bounds) {
    const Rect button = bounds.inset(3);
    // The button is 3 px shorter than its inset area, which leaves a free strip below it. It
    // carries no caption.
    glossyButton(context, {button.x, button.y, button.width, button.height - 3}, 16,
                 palette::orange);
}

// The stage window: a steel frame around a khaki field with a faint map grid.
void drawStageWindow(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(1);
    bevelPanel(context, panel, 16, palette::steel);
    const Rect field = panel.inset(6);
    bevelPanel(context, field, 11, palette::khaki);
    cairo_save(context);
    // The clip keeps the grid 4 px inside the field, clear of its bevelled rim.
    roundedRectPath(context, field.inset(4), 10);
    cairo_clip(context);
    setColour(context, palette::khaki.darker(0.12));
    cairo_set_line_width(context, 1);
    // Starts on the field's own edge, where the clip hides the first line. In the 800 px window
    // the field begins at x = 7 and is 786 px wide, so the lines run from 7 to 775. They all
    // collect in one path with the horizontal ones and are stroked together.
    for (double x = field.x; x < field.x + field.width; x += 32) {
        cairo_move_to(context, x, field.y);
        cairo_line_to(context, x, field.bottom());
    }
    for (double y = field.y; y < field.bottom(); y += 32) {
        cairo_move_to(context, field.x, y);
        cairo_line_to(context, field.x + field.width, y);
    }
    cairo_stroke(context);
    cairo_restore(context);
}

void drawStageWindowTitle(cairo_t* context, const Rect& bounds) {
    const Rect plate = bounds.inset(3);
    // Draws the two notched ribbon tails; multiplying each offset by `side` mirrors the same
    // shape. On the left of the 360 px picture the tail runs from x = 1 to 37 with its notch at x
    // = 12.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? plate.x : plate.x + plate.width;
        cairo_move_to(context, x - side * 34, plate.y + 10);
        cairo_line_to(context, x + side * 2, plate.y + 10);
        cairo_line_to(context, x - side * 9, plate.centreY() + 4);
        cairo_line_to(context, x + side * 2, plate.bottom() - 2);
        cairo_line_to(context, x - side * 34, plate.bottom() - 2);
        cairo_close_path(context);
        outlined(context, palette::forest.darker(0.2), 2);
    }
    // Painted after the tails to cover their inner ends: the plate starts at x = 23, so it
    // overlaps each tail by 14 px.
    bevelPanel(context, {plate.x + 20, plate.y, plate.width - 40, plate.height - 4}, 12,
               palette::olive);
}

void drawTileBackground(cairo_t* context, const Rect& bounds) {
    const Rect card = bounds.inset(2);
    bevelPanel(context, card, 10, palette::sand);
    cairo_save(context);
    roundedRectPath(context, card.inset(5), 7);
    cairo_clip(context);
    // The band ends 14 - 9 = 5 px above the card's bottom, exactly on the clip's lower edge, and
    // the clip rounds its outer corners.
    hazardStripes(context, {card.x, card.bottom() - 14, card.width, 9}, palette::sand.darker(0.08),
                  palette::sand.darker(0.14), 10);
    cairo_restore(context);
}

void drawTileTitle(cairo_t* context, const Rect& bounds) {
    bevelPanel(context, bounds.inset(2), 8, palette::forest);
}

// Three star slots, the first `stars` of them gold.
void drawTileStars(cairo_t* context, const Rect& bounds, int stars) {
    // At 120 x 42 the radius is 18 and the centres are 2 * 18 + 4 = 40 px apart, at x = 20, 60 and
    // 100, so the row fills the width with a 2 px margin. A different aspect ratio would crop the
    // outer stars or leave gaps.
    const double r = bounds.height / 2 - 3;
    for (int i = 0; i < 3; ++i) {
        const double cx = bounds.centreX() + (i - 1) * (2 * r + 4);
        const double cy = bounds.centreY() + (i == 1 ? -2 : 2);
        drawStar(context, cx, cy, r, i < stars ? palette::gold : palette::steel.darker(0.2));
    }
}

void drawLock(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double w = bounds.width * 0.78;
    const double bodyTop = bounds.y + bounds.height * 0.42;
    cairo_new_path(context);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, which
    // forms the shackle. Its open ends stop at the top of the body.
    cairo_arc(context, cx, bodyTop, w * 0.3, kPi, 2 * kPi);
    setColour(context, palette::ink);
    cairo_set_line_width(context, w * 0.16);
    cairo_stroke_preserve(context);
    setColour(context, palette::steelLight);
    cairo_set_line_width(context, w * 0.09);
    cairo_stroke(context);
    const Rect body{cx - w / 2, bodyTop, w, bounds.bottom() - bodyTop - 3};
    roundedRectPath(context, body, 6);
    fillVertical(context, body.y, body.bottom(),
                 {{0, palette::goldLight}, {1, palette::orangeDark}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2.5);
    cairo_stroke(context);
    cairo_arc(context, cx, body.y + body.height * 0.4, body.width * 0.1, 0, 2 * kPi);
    setColour(context, palette::ink);
    cairo_fill(context);
    // The slot starts at the centre of the round hole, so the two merge into one keyhole. It is
    // filled with the ink still set from the hole.
    cairo_rectangle(context, cx - body.width * 0.04, body.y + body.height * 0.4, body.width * 0.08,
                    body.height * 0.35);
    cairo_fill(context);
}

void drawSmallCoin(cairo_t* context, const Rect& bounds) {
    // The radius comes from the width alone, so the bounds should be square.
    drawCoin(context, bounds.centreX(), bounds.centreY(), bounds.width / 2 - 1);
}

// The level-up window: a gold-rimmed panel with rays of light.
void drawLevelUpBackground(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(4);
    bevelPanel(context, panel, 24, palette::gold.darker(0.1));
    const Rect field = panel.inset(12);
    bevelPanel(context, field, 16, palette::forest);
    cairo_save(context);
    roundedRectPath(context, field.inset(3), 13);
    cairo_clip(context);
    const double cx = field.centreX();
    const double cy = field.y + field.height * 0.45;
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16;
        // The rays are 16 wedges of 0.12 radians, one every 0.39. Their length of 600 px goes well
        // beyond the field's farthest corner, about 260 px away, and the clip trims them. Filling
        // them as a single path applies the faint alpha once, even where the tips meet.
        cairo_move_to(context, cx, cy);
        cairo_line_to(context, cx + std::cos(a) * 600, cy + std::sin(a) * 600);
        cairo_line_to(context, cx + std::cos(a + 0.12) * 600, cy + std::sin(a + 0.12) * 600);
        cairo_close_path(context);
    }
    setColour(context, palette::goldLight.withAlpha(0.12));
    cairo_fill(context);
    cairo_restore(context);
}

void drawLevelUpTitle(cairo_t* context, const Rect& bounds) {
    const Rect plate = bounds.inset(3);
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? plate.x : plate.x + plate.width;
        // Mirrored tails as in drawStageWindowTitle, with a longer overlap: the left one reaches x
        // = 43 and the plate painted afterwards starts at x = 27.
        cairo_move_to(context, x - side * 40, plate.y + 12);
        cairo_line_to(context, x + side * 2, plate.y + 12);
        cairo_line_to(context, x - side * 10, plate.centreY() + 5);
        cairo_line_to(context, x + side * 2, plate.bottom() - 2);
        cairo_line_to(context, x - side * 40, plate.bottom() - 2);
        cairo_close_path(context);
        outlined(context, palette::red.darker(0.3), 2);
    }
    bevelPanel(context, {plate.x + 24, plate.y, plate.width - 48, plate.height - 4}, 14,
               palette::red);
}

// Three stars in the upper half only: the picture's centre sits on the title plate's upper edge.
void drawLevelUpStars(cairo_t* context, const Rect& bounds) {
    // All three stars are placed upwards from this line. At a height of 120 it is y = 56; the
    // middle star's circle ends there and the side ones at 39.2 + 20.4 = 59.6, still above the
    // centre at 60.
    const double base = bounds.centreY() - 4;
    drawStar(context, bounds.centreX(), base - bounds.height * 0.24, bounds.height * 0.24,
             palette::gold);
    for (double side : {-1.0, 1.0}) {
        drawStar(context, bounds.centreX() + side * bounds.width * 0.26,
                 base - bounds.height * 0.14, bounds.height * 0.17, palette::gold);
    }
}

void drawLevelUpContinue(cairo_t* context, const Rect& bounds) {
    const Rect button = bounds.inset(4);
    glossyButton(context, {button.x, button.y, button.width, button.height - 4}, 18,
                 palette::oliveLight.darker(0.1));
}

}  // namespace

// Returns 28 entries: 14 fixed ones, a road and a mark for each of the five groups, and four star
// rows. The bounds passed to a function are expected to match the size in its entry, since many
// margins and line widths are fixed pixel values.
std::vector<Picture> campaignPictures() {
    std::vector<Picture> table = {
        {"mainmenu/levels_map/map.png", kMapWidth, kMapHeight, drawMap},
        {"mainmenu/levels_map/flag.png", 40, 48, drawFlag},
        {"mainmenu/levels_map/back_btn.png", 150, 56, drawBackButton},
        {"mainmenu/levels_map/level_coin.png", 22, 22, drawSmallCoin},
        {"mainmenu/levels_map/level_exp.png", 22, 22, drawExperienceIcon},
        {"mainmenu/levels_map/lock.png", 60, 72, drawLock},
        {"mainmenu/levels_map/levels_background.png", 800, 300, drawStageWindow},
        {"mainmenu/levels_map/levels_title.png", 360, 64, drawStageWindowTitle},
        {"mainmenu/levels_map/item_background.png", 146, 160, drawTileBackground},
        {"mainmenu/levels_map/item_title.png", 146, 34, drawTileTitle},
        {"level_up/background.png", 460, 300, drawLevelUpBackground},
        {"level_up/title.png", 380, 70, drawLevelUpTitle},
        {"level_up/stars.png", 200, 120, drawLevelUpStars},
        {"level_up/continue.png", 220, 64, drawLevelUpContinue},
    };
    for (int open = 1; open <= kGroups; ++open) {
        // `open` is captured by value because the function runs after the loop has ended. The road
        // picture takes it as the number of groups reached, the mark below as the number to show.
        table.push_back(
            {"mainmenu/levels_map/map_p" + std::to_string(open) + ".png", kMapWidth, kMapHeight,
             [open](cairo_t* context, const Rect& bounds) { drawRoad(context, bounds, open); }});
        table.push_back(
            {"mainmenu/levels_map/mark_" + std::to_string(open) + ".png", 64, 64,
             [open](cairo_t* context, const Rect& bounds) { drawMark(context, bounds, open); }});
    }
    // Zero is included, giving a row with no gold star, so there are four pictures for three
    // slots.
    for (int stars = 0; stars <= 3; ++stars) {
        table.push_back({"mainmenu/levels_map/stars_" + std::to_string(stars) + ".png", 120, 42,
                         [stars](cairo_t* context, const Rect& bounds) {
                             drawTileStars(context, bounds, stars);
                         }});
    }
    return table;
}

}  // namespace assetgen
