/*
 * Builds the shop's table of pictures: each row pairs an output path and a size with the function
 * that will draw it, so nothing is painted while the table is made. Shared helpers for planks,
 * coin stacks and crates supply the parts that several pictures reuse. The packs of diamonds and
 * gold come from one function per currency, where a size number picks the container and the amount
 * of treasure. Drawing goes from back to front, and the helpers rely on the current path being
 * empty when they start, since cairo would otherwise join the old shape to the new one.
 */
#include "ShopPictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "BattleHudPictures.h"
#include "Random.h"
#include "WindowPictures.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Planks of a crate or a counter across `area`, `count` of them.
void planks(cairo_t* context, const Rect& area, int count, const Colour& wood) {
    // The planks share the height equally, and every second one is slightly darker. An area 100
    // high with 4 planks gives strips of 25, with the second and fourth in the darker shade. The
    // outer outline is left to the caller.
    const double height = area.height / count;
    for (int i = 0; i < count; ++i) {
        const Rect plank{area.x, area.y + i * height, area.width, height};
        cairo_rectangle(context, plank.x, plank.y, plank.width, plank.height);
        const Colour shade = i % 2 == 0 ? wood : wood.darker(0.08);
        fillVertical(context, plank.y, plank.bottom(), {{0, shade.lighter(0.1)}, {1, shade}});
        // Dropping the plank's rectangle here means that the stroke below draws just the seam
        // along its lower edge, not a frame round the plank.
        cairo_new_path(context);
        cairo_move_to(context, plank.x, plank.bottom());
        cairo_line_to(context, plank.x + plank.width, plank.bottom());
        setColour(context, palette::ink.withAlpha(0.35));
        cairo_set_line_width(context, 1.5);
        cairo_stroke(context);
    }
}

// A wooden crate with a stencilled star, the warehouse's emblem.
void crateIcon(cairo_t* context, double cx, double cy, double size) {
    const Rect box{cx - size / 2, cy - size / 2, size, size};
    planks(context, box, 4, palette::khaki.darker(0.15));
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2.5);
    cairo_stroke(context);
    // The star goes on last and is partly transparent, so the seams of the planks show through it
    // like paint on wood.
    starPath(context, cx, cy, size * 0.26, size * 0.11, 5);
    setColour(context, palette::darkGreen.withAlpha(0.75));
    cairo_fill(context);
}

// A stack of `count` coins seen from the side with one coin on top.
void coinStack(cairo_t* context, double cx, double bottom, double radius, int count) {
    const double step = radius * 0.32;
    for (int i = 0; i < count; ++i) {
        // The lowest coin is raised by its own half height, 0.35 of the radius, so that it rests
        // on `bottom`. With a radius of 10 the centres lie 3.5, 6.7 and 9.9 above it. Coins 7 high
        // set 3.2 apart overlap, and working upwards lets each cover the back of the one below,
        // leaving its front rim in view.
        const double y = bottom - radius * 0.35 - i * step;
        cairo_save(context);
        cairo_translate(context, cx, y);
        cairo_scale(context, 1, 0.35);
        cairo_arc(context, 0, 0, radius, 0, 2 * kPi);
        // The path keeps its flattened shape after the restore, while the gradient and the pen go
        // back to unscaled units, so the outline has an even width.
        cairo_restore(context);
        fillVertical(context, y - radius * 0.35, y + radius * 0.35,
                     {{0, palette::goldLight}, {1, palette::orange}});
        setColour(context, palette::ink);
        cairo_set_line_width(context, 1.8);
        cairo_stroke(context);
    }
}

void drawShopBackground(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(4);
    bevelPanel(context, panel, 24, palette::olive.darker(0.1));
    const Rect inset = panel.inset(16);
    bevelPanel(context, inset, 14, palette::khaki);
    cairo_save(context);
    // The clip holds the patches and the stripes 6 units inside the inner panel, so they cannot
    // run over its bevelled edge. It must be lifted by the restore before anything is drawn
    // outside.
    roundedRectPath(context, inset.inset(6), 10);
    cairo_clip(context);
    camouflage(context, inset, 51, {palette::khaki.darker(0.06), palette::sand.darker(0.05)}, 40,
               70);
    hazardStripes(context, {inset.x, inset.bottom() - 26, inset.width, 12},
                  palette::khaki.darker(0.14), palette::khaki.darker(0.22), 18);
    cairo_restore(context);
}

// A tab that hangs under the window: brighter when it is the open one.
void drawTab(cairo_t* context, const Rect& bounds, bool on, bool wareHouse) {
    const Rect tab = bounds.inset(3);
    bevelPanel(context, tab, 14, on ? palette::oliveLight : palette::steelDark.lighter(0.15));
    // Emblem sizes follow the tab's height: a tab picture 60 high leaves 54 after the inset, which
    // gives a size of about 33. The coins sit left of the centre and the gem right of it, so the
    // pair looks centred.
    const double size = tab.height * 0.62;
    if (wareHouse) {
        crateIcon(context, tab.centreX(), tab.centreY(), size);
    } else {
        coinStack(context, tab.centreX() - size * 0.35, tab.centreY() + size * 0.5, size * 0.38, 4);
        drawDiamond(context, tab.centreX() + size * 0.4, tab.centreY(), size * 0.7);
    }
    // The veil is painted after the emblem so that it dims the panel and the emblem alike.
    if (!on) {
        roundedRectPath(context, tab, 14);
        setColour(context, palette::ink.withAlpha(0.3));
        cairo_fill(context);
    }
}

void drawItemBackground(cairo_t* context, const Rect& bounds) {
    const Rect card = bounds.inset(3);
    bevelPanel(context, card, 14, palette::steel);
    const Rect well = card.inset(9);
    roundedRectPath(context, well, 10);
    // The light reaches its edge colour just past the corners. In a picture of 160 the well is 136
    // wide, so the gradient ends at a radius of 95, while the rounded corners lie about 92 from
    // the centre.
    cairo_pattern_t* light = cairo_pattern_create_radial(
        well.centreX(), well.centreY(), 4, well.centreX(), well.centreY(), well.width * 0.7);
    cairo_pattern_add_color_stop_rgb(light, 0, 0.96, 0.93, 0.82);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.71, 0.65, 0.45);
    cairo_set_source(context, light);
    cairo_fill_preserve(context);
    // The context holds its own reference to the pattern as its source, so this releases just the
    // local one. The path is still there for the outline, thanks to the preserving fill.
    cairo_pattern_destroy(light);
    setColour(context, palette::ink.withAlpha(0.6));
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
    // Dark bands behind the name and the price keep the small labels readable.
    for (const Rect& band :
         {Rect{well.x, well.y, well.width, 24}, Rect{well.x, well.bottom() - 24, well.width, 24}}) {
        // The bands have square corners, so each is clipped to the rounded well. Save and restore
        // inside the loop stop one band's clip from affecting what follows. In a well 136 high the
        // two bands leave 88 clear for the item.
        cairo_save(context);
        roundedRectPath(context, well, 10);
        cairo_clip(context);
        cairo_rectangle(context, band.x, band.y, band.width, band.height);
        setColour(context, palette::ink.withAlpha(0.55));
        cairo_fill(context);
        cairo_restore(context);
    }
}

void drawInfoButton(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    const double r = std::min(bounds.width, bounds.height) / 2 - 2;
    rimmedDisc(context, cx, cy, r, 2.5, {{0, palette::goldLight}, {1, palette::orange}});
    // The letter i: a dot and a stem.
    cairo_arc(context, cx, cy - r * 0.42, r * 0.14, 0, 2 * kPi);
    setColour(context, palette::ink);
    cairo_fill(context);
    // The stem begins 0.1 of the radius below the dot, and it is filled with the ink already set
    // for the dot.
    roundedRectPath(context, {cx - r * 0.13, cy - r * 0.18, r * 0.26, r * 0.68}, r * 0.08);
    cairo_fill(context);
}

void drawLock(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double w = bounds.width * 0.7;
    const Rect body{cx - w / 2, bounds.y + bounds.height * 0.45, w, bounds.height * 0.48};
    // The shackle is a half circle whose ends meet the top of the body. One path is stroked twice,
    // wide in ink and then narrower in steel, which leaves an ink rim on both sides: at a picture
    // width of 72 the strokes are about 8 and 4.5 wide. The body is drawn afterwards, over the
    // joint.
    cairo_new_sub_path(context);
    cairo_arc(context, cx, body.y, w * 0.3, kPi, 2 * kPi);
    cairo_set_line_width(context, w * 0.16);
    setColour(context, palette::ink);
    cairo_stroke_preserve(context);
    cairo_set_line_width(context, w * 0.09);
    setColour(context, palette::steelLight);
    cairo_stroke(context);
    bevelPanel(context, body, 6, palette::gold.darker(0.1));
    cairo_arc(context, cx, body.centreY() - 2, w * 0.08, 0, 2 * kPi);
    setColour(context, palette::ink);
    cairo_fill(context);
    // The slot starts at the height of the round hole's centre, so the two fills merge into one
    // keyhole.
    cairo_rectangle(context, cx - w * 0.035, body.centreY() - 2, w * 0.07, body.height * 0.28);
    cairo_fill(context);
}

// Adapts drawCoin to the signature the table needs. For a 26 by 26 picture it passes 12, half the
// side less one unit.
void drawSmallCoin(cairo_t* context, const Rect& bounds) {
    drawCoin(context, bounds.centreX(), bounds.centreY(),
             std::min(bounds.width, bounds.height) / 2 - 1);
}

void drawSmallDiamond(cairo_t* context, const Rect& bounds) {
    drawDiamond(context, bounds.centreX(), bounds.centreY(), std::min(bounds.width, bounds.height));
}

// A pile of gems, bigger with `size` (1 to 5), in a pouch, sack, chest or vault.
void drawDiamondPack(cairo_t* context, const Rect& bounds, int size) {
    const double cx = bounds.centreX();
    const double bottom = bounds.bottom() - 8;
    // Sizes 4 and 5 get a chest, of wood and of steel; 2 and 3 get a sack; 1 gets no container, so
    // its gems lie loose near the bottom. The container is drawn first so that the gems heap over
    // it.
    if (size >= 4) {
        const Rect chest{bounds.x + 14, bottom - bounds.height * 0.42, bounds.width - 28,
                         bounds.height * 0.42};
        planks(context, chest, 3, size == 5 ? palette::steel : palette::orangeDark);
        cairo_rectangle(context, chest.x, chest.y, chest.width, chest.height);
        setColour(context, palette::ink);
        cairo_set_line_width(context, 2.5);
        cairo_stroke(context);
    } else if (size >= 2) {
        cairo_move_to(context, cx - bounds.width * 0.3, bottom);
        cairo_curve_to(context, cx - bounds.width * 0.42, bottom - bounds.height * 0.45,
                       cx + bounds.width * 0.42, bottom - bounds.height * 0.45,
                       cx + bounds.width * 0.3, bottom);
        cairo_close_path(context);
        fillVertical(context, bottom - bounds.height * 0.45, bottom,
                     {{0, palette::khaki}, {1, palette::khaki.darker(0.3)}});
        setColour(context, palette::ink);
        cairo_set_line_width(context, 2.5);
        cairo_stroke(context);
    }
    // Seeding from the size gives each pack its own arrangement, which is the same on every run.
    // The numbers are consumed in a fixed order, x, y and then gem size, so adding or moving a
    // call rearranges every gem after it.
    Random random(static_cast<uint64_t>(size) * 7919);
    // Both the number of gems and their spread grow with the size. Size 3 in a picture 110 wide
    // has 8 gems, with centres up to about 30 to either side of the middle.
    const int gems = 2 + size * 2;
    const double spread = bounds.width * (0.12 + size * 0.05);
    // For the larger sizes this is the height of the chest's top edge. Gem centres are scattered
    // from here upwards by up to 0.22 of the picture's height, never below.
    const double top = bottom - bounds.height * (size >= 2 ? 0.42 : 0.1);
    for (int i = 0; i < gems; ++i) {
        const double x = cx + (random.unit() * 2 - 1) * spread;
        const double y = top - random.unit() * bounds.height * 0.22;
        drawDiamond(context, x, y, bounds.width * (0.2 + random.unit() * 0.08));
    }
}

// Coins in a purse, a bag, a crate or a heap, bigger with `size` (1 to 4).
void drawGoldPack(cairo_t* context, const Rect& bounds, int size) {
    const double cx = bounds.centreX();
    const double bottom = bounds.bottom() - 10;
    // Size 3 stands on a crate and sizes 1 and 2 use a bag marked with a coin. Size 4 matches
    // neither branch and is made of coin stacks alone.
    if (size == 3) {
        const Rect crate{bounds.x + 18, bottom - bounds.height * 0.4, bounds.width - 36,
                         bounds.height * 0.4};
        planks(context, crate, 3, palette::khaki.darker(0.2));
        cairo_rectangle(context, crate.x, crate.y, crate.width, crate.height);
        setColour(context, palette::ink);
        cairo_set_line_width(context, 2.5);
        cairo_stroke(context);
    } else if (size <= 2) {
        const double w = bounds.width * (size == 1 ? 0.42 : 0.6);
        const double h = bounds.height * (size == 1 ? 0.4 : 0.55);
        cairo_move_to(context, cx - w * 0.2, bottom - h);
        cairo_curve_to(context, cx - w * 0.7, bottom - h * 0.5, cx - w * 0.6, bottom, cx, bottom);
        cairo_curve_to(context, cx + w * 0.6, bottom, cx + w * 0.7, bottom - h * 0.5, cx + w * 0.2,
                       bottom - h);
        cairo_close_path(context);
        fillVertical(context, bottom - h, bottom,
                     {{0, palette::orange.darker(0.1)}, {1, palette::orangeDark}});
        setColour(context, palette::ink);
        cairo_set_line_width(context, 2.5);
        cairo_stroke(context);
        drawCoin(context, cx, bottom - h * 0.45, w * 0.22);
    }
    // Sizes 1 to 4 give 1, 3, 4 and 5 stacks.
    const int stacks = size == 1 ? 1 : size + 1;
    for (int i = 0; i < stacks; ++i) {
        // Dividing by 2.0 rather than 2 keeps the half steps that centre an even number of stacks:
        // four of them lie at -1.5, -0.5, 0.5 and 1.5 spacings.
        const double x = cx + (i - (stacks - 1) / 2.0) * bounds.width * 0.18;
        // Odd stacks stand 4 lower, which staggers the row. The remainder makes two heights
        // alternate: size 4 gives 3, 5, 3, 5, 3 coins and size 3 gives 6, 4, 6, 4. For size 3 the
        // feet are raised to 0.36 of the height, slightly below the crate's top edge at 0.4, so no
        // gap shows between them.
        coinStack(context, x, bottom - (size == 3 ? bounds.height * 0.36 : 0) + (i % 2) * 4,
                  bounds.width * 0.1, 3 + (i * 2 + size) % 4);
    }
}

// The icon is captured by value because the returned function is called after the loop that
// supplied it has ended.
DrawPicture powerPicture(PowerIcon icon) {
    return [icon](cairo_t* context, const Rect& bounds) {
        drawPowerButton(context, bounds.inset(4), icon, false);
    };
}

}  // namespace

std::vector<Picture> shopPictures() {
    // The tab rows pass two flags of the same type, first whether the tab is open and then whether
    // it is the warehouse's, so swapping them would still compile and give the wrong picture.
    std::vector<Picture> table = {
        {"shop/background.png", 800, 400, drawShopBackground},
        {"shop/title.png", 340, 70, drawConfirmTitle},
        {"shop/close_btn.png", 64, 64, drawConfirmNoButton},
        {"shop/tab_store_on.png", 170, 60,
         [](cairo_t* c, const Rect& b) { drawTab(c, b, true, false); }},
        {"shop/tab_store_off.png", 170, 60,
         [](cairo_t* c, const Rect& b) { drawTab(c, b, false, false); }},
        {"shop/tab_warehouse_on.png", 170, 60,
         [](cairo_t* c, const Rect& b) { drawTab(c, b, true, true); }},
        {"shop/tab_warehouse_off.png", 170, 60,
         [](cairo_t* c, const Rect& b) { drawTab(c, b, false, true); }},
        {"shop/item_background.png", 160, 160, drawItemBackground},
        {"shop/item_info_btn.png", 40, 40, drawInfoButton},
        {"shop/item_lock.png", 72, 72, drawLock},
        {"shop/item_coin.png", 26, 26, drawSmallCoin},
        {"shop/item_diamond.png", 26, 26, drawSmallDiamond},
    };
    const std::pair<const char*, PowerIcon> powers[] = {{"reinforcement", PowerIcon::reinforcement},
                                                        {"flag", PowerIcon::flag},
                                                        {"airstrike", PowerIcon::airstrike}};
    // Each power is entered twice with the same drawing, at 100 for the shop item and at 80 for
    // the unlock picture.
    for (const auto& [name, icon] : powers) {
        table.push_back(
            {std::string("shop_item_image/") + name + ".png", 100, 100, powerPicture(icon)});
        table.push_back({std::string("shop_unlock/") + name + ".png", 80, 80, powerPicture(icon)});
    }
    // The position in this list sets the pack's size: "handful" at index 0 is drawn as size 1 and
    // "vault" at index 4 as size 5. Reordering the names would therefore give files the wrong
    // picture, and the loop's bound must match their number.
    const char* diamonds[] = {"handful", "pouch", "sack", "chest", "vault"};
    for (int i = 0; i < 5; ++i) {
        table.push_back({std::string("shop_item_image/diamonds_") + diamonds[i] + ".png", 110, 100,
                         [i](cairo_t* c, const Rect& b) { drawDiamondPack(c, b, i + 1); }});
    }
    const char* gold[] = {"purse", "bag", "crate", "hoard"};
    for (int i = 0; i < 4; ++i) {
        // As with the diamonds, `i` is copied into the function, since a reference would dangle
        // once the loop is over. "crate" at index 2 becomes size 3, the one size for which
        // drawGoldPack draws a crate.
        table.push_back({std::string("shop_item_image/gold_") + gold[i] + ".png", 110, 100,
                         [i](cairo_t* c, const Rect& b) { drawGoldPack(c, b, i + 1); }});
    }
    return table;
}

}  // namespace assetgen
