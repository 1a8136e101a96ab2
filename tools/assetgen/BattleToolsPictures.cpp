/*
 * Draws the forecast panel, its bar and the battle speed buttons, and returns them as rows of
 * path, size and drawing function. The bar comes as two pictures, a trough and a fill made to fit
 * inside it. One panel function serves two pictures of different sizes, and both speed buttons
 * come from one function, which small lambdas bind to a chevron count.
 */
#include "BattleToolsPictures.h"

#include <utility>

#include "Draw.h"

namespace assetgen {

namespace {

// A steel plate with a dark, sunken face: the forecast's figures sit on it.
void drawForecastPanel(cairo_t* context, const Rect& bounds) {
    bevelPanel(context, bounds.inset(2), 14, palette::steelDark);
    const Rect face = bounds.inset(10);
    roundedRectPath(context, face, 8);
    fillVertical(context, face.y, face.bottom(),
                 {{0, palette::ink.withAlpha(0.55)}, {1, palette::forest.withAlpha(0.6)}});
    roundedRectPath(context, face, 8);
    setColour(context, palette::khaki.withAlpha(0.5));
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
}

void drawForecastBarBack(cairo_t* context, const Rect& bounds) {
    roundedRectPath(context, bounds.inset(1), bounds.height / 2 - 1);
    setColour(context, palette::ink);
    cairo_fill(context);
    // The inset of 3 turns the table's 240 by 16 into a hollow of 234 by 10, exactly the size of
    // forecast_bar.png, so the two sizes must change together.
    const Rect inner = bounds.inset(3);
    roundedRectPath(context, inner, inner.height / 2);
    fillVertical(context, inner.y, inner.bottom(),
                 {{0, palette::steelDark.darker(0.5)}, {1, palette::steelDark.darker(0.2)}});
    cairo_new_path(context);
}

void drawForecastBar(cairo_t* context, const Rect& bounds) {
    roundedRectPath(context, bounds, bounds.height / 2);
    fillVertical(context, bounds.y, bounds.bottom(),
                 {{0, palette::goldLight}, {0.5, palette::gold}, {1, palette::gold.darker(0.3)}});
    cairo_new_path(context);
}

// The pause button's round steel plate with one (x1) or two (x2) chevrons: open angles drawn
// as thick strokes, so that one never reads as a "play" triangle.
void drawSpeedButton(cairo_t* context, const Rect& bounds, int chevrons) {
    const Rect button = bounds.inset(2);
    bevelPanel(context, button, button.height / 2,
               chevrons > 1 ? palette::orange.darker(0.1) : palette::steel);
    const double h = button.height * 0.44;
    const double w = h * 0.42;
    const double step = w * 1.15;
    // On the 56 pixel button w is 9.6 and step 11.1, so two chevrons span 20.7 and one spans w
    // alone. Starting half a span left of the centre centres either count.
    const double span = w + step * (chevrons - 1);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < chevrons; ++i) {
        const double x = button.centreX() - span / 2 + i * step;
        // Each chevron is stroked twice, 7.8 wide in ink and then 4.6 in sand, which leaves a dark
        // edge of 1.6 on both sides. In the reverse order the ink would hide the sand.
        for (const auto& [colour, width] :
             {std::pair{palette::ink, h * 0.34}, std::pair{palette::sandLight, h * 0.2}}) {
            cairo_new_path(context);
            cairo_move_to(context, x, button.centreY() - h / 2);
            cairo_line_to(context, x + w, button.centreY());
            cairo_line_to(context, x, button.centreY() + h / 2);
            setColour(context, colour);
            cairo_set_line_width(context, width);
            cairo_stroke(context);
        }
    }
}

}  // namespace

std::vector<Picture> battleToolsPictures() {
    return {
        {"battle/forecast_panel.png", 300, 104, drawForecastPanel},
        {"battle/result_report.png", 460, 100, drawForecastPanel},
        {"battle/forecast_bar_back.png", 240, 16, drawForecastBarBack},
        {"battle/forecast_bar.png", 234, 10, drawForecastBar},
        {"battle/speed_x1.png", 56, 56,
         [](cairo_t* context, const Rect& bounds) { drawSpeedButton(context, bounds, 1); }},
        {"battle/speed_x2.png", 56, 56,
         [](cairo_t* context, const Rect& bounds) { drawSpeedButton(context, bounds, 2); }},
    };
}

}  // namespace assetgen
