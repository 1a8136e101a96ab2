/*
 * Paints the house look in layers on a cairo context: a dark ink shape or stroke first, a shaded
 * fill over it, then translucent highlights. The path is the main thing passed between helpers:
 * roundedRectPath and starPath replace it, fillGradient and fillVertical keep it, and painters
 * clear it with cairo_new_path before building the next shape from raw cairo calls. The context
 * holds the shared state, and setColour, outlined and the gradient fills leave their source or
 * line settings behind in it, while larger painters such as bevelPanel restore what they found.
 * Camouflage and hills take their variation from a Random built on the caller's seed.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Random.h"
#include "TypeFace.h"

namespace assetgen {

namespace {

struct Point {
    double x;
    double y;
};

// A closed smooth curve through the points (Catmull-Rom turned into Bezier segments).
void smoothClosedPath(cairo_t* context, const std::vector<Point>& points) {
    // The list must not be empty, because the first point is read at once. Indices wrap round the
    // list, and adding n before subtracting 1 keeps the unsigned index from underflowing at i = 0.
    const size_t n = points.size();
    cairo_new_path(context);
    cairo_move_to(context, points[0].x, points[0].y);
    for (size_t i = 0; i < n; ++i) {
        const Point& p0 = points[(i + n - 1) % n];
        const Point& p1 = points[i];
        const Point& p2 = points[(i + 1) % n];
        const Point& p3 = points[(i + 2) % n];
        // The tangent at p1 is (p2 - p0) / 2 and a Bezier handle is a third of the tangent, hence
        // the division by 6. Neighbouring segments share the tangent at their common point, so the
        // outline has no corners there.
        cairo_curve_to(context, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(context);
}

// The dark rim of panels and buttons grows with their size.
double rimWidth(const Rect& rect) {
    // 4% of the shorter side, but at least 2: a 200 by 100 panel gets a rim of 4, and anything
    // with a side under 50 gets 2.
    return std::max(2.0, std::min(rect.width, rect.height) * 0.04);
}

}  // namespace

void setColour(cairo_t* context, const Colour& colour) {
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

void outlined(cairo_t* context, const Colour& fill, double width) {
    setColour(context, fill);
    // The path has to survive the fill because the stroke follows the same outline. The stroke is
    // centred on that outline, so half of `width` covers the edge of the fill; cairo_stroke then
    // clears the path.
    cairo_fill_preserve(context);
    setColour(context, palette::ink);
    cairo_set_line_width(context, width);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

void roundedRectPath(cairo_t* context, const Rect& rect, double radius) {
    // Limiting the radius to half the shorter side keeps opposite corners from overlapping. A bar
    // 20 high asked for a radius of 30 gets 10, which makes its ends half circles.
    const double r = std::min(radius, std::min(rect.width, rect.height) / 2);
    const double right = rect.x + rect.width;
    const double bottom = rect.y + rect.height;
    cairo_new_path(context);
    // The arcs run clockwise on screen from the top right corner, since y grows downwards. Cairo
    // joins the end of one arc to the start of the next with a line, which supplies the straight
    // sides.
    cairo_arc(context, right - r, rect.y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(context, right - r, bottom - r, r, 0, std::numbers::pi / 2);
    cairo_arc(context, rect.x + r, bottom - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(context, rect.x + r, rect.y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(context);
}

void fillGradient(cairo_t* context, double x0, double y0, double x1, double y1,
                  std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& stop : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r, stop.colour.g,
                                          stop.colour.b, stop.colour.a);
    }
    // The context takes its own reference to the pattern, so the one held here can be dropped
    // after the fill. The gradient stays the current source until another is set.
    cairo_set_source(context, pattern);
    cairo_fill_preserve(context);
    cairo_pattern_destroy(pattern);
}

void fillVertical(cairo_t* context, double top, double bottom, std::initializer_list<Stop> stops) {
    // With both x coordinates equal the gradient varies in y alone, so 0 serves for a shape at any
    // horizontal position.
    fillGradient(context, 0, top, 0, bottom, stops);
}

void bevelPanel(cairo_t* context, const Rect& rect, double radius, const Colour& base) {
    // The rim is the unit for the whole panel: shadow offset, body inset and highlight width are
    // multiples of it, so the look scales with the size. The shadow reaches one rim below `rect`,
    // and callers need to leave room for it.
    const double rim = rimWidth(rect);
    cairo_save(context);
    // Drop shadow below the panel.
    roundedRectPath(context, {rect.x, rect.y + rim, rect.width, rect.height}, radius);
    setColour(context, palette::ink.withAlpha(0.35));
    cairo_fill(context);
    // Dark rim.
    roundedRectPath(context, rect, radius);
    setColour(context, palette::ink);
    cairo_fill(context);
    // Body.
    const Rect body = rect.inset(rim);
    // The radius shrinks by the same amount as the inset, here and for the highlight below, so
    // that the curved corners stay concentric and the rim keeps an even width round them.
    roundedRectPath(context, body, radius - rim);
    fillVertical(context, body.y, body.bottom(),
                 {{0, base.lighter(0.22)}, {0.5, base}, {1, base.darker(0.28)}});
    cairo_new_path(context);
    // Highlight inside the top edge and a shade inside the bottom edge.
    const Rect inner = body.inset(rim * 0.6);
    roundedRectPath(context, inner, radius - rim * 1.6);
    cairo_set_line_width(context, rim * 0.6);
    // One stroke serves as both highlight and shade: white fades out by 30% of the height and
    // black begins at 75%, so the sides stay untouched in between.
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, inner.y, 0, inner.bottom());
    cairo_pattern_add_color_stop_rgba(edge, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(edge, 0.3, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(edge, 0.75, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0.3);
    cairo_set_source(context, edge);
    cairo_stroke(context);
    cairo_pattern_destroy(edge);
    cairo_restore(context);
}

void glossyButton(cairo_t* context, const Rect& rect, double radius, const Colour& base) {
    bevelPanel(context, rect, radius, base);
    // The same measure bevelPanel uses, which keeps the gloss clear of the rim. On a 200 by 100
    // button the rim is 4, so the gloss starts 10 from the left and 8 from the top and is 180 wide
    // and 37.8 high.
    const double rim = rimWidth(rect);
    const Rect gloss{rect.x + rim * 2.5, rect.y + rim * 2, rect.width - rim * 5,
                     (rect.height - rim * 4) * 0.45};
    cairo_save(context);
    roundedRectPath(context, gloss, radius - rim * 2);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, gloss.y, 0, gloss.bottom());
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.42);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.06);
    cairo_set_source(context, shine);
    cairo_fill(context);
    cairo_pattern_destroy(shine);
    cairo_restore(context);
}

void rimmedDisc(cairo_t* context, double cx, double cy, double r, double rim,
                std::initializer_list<Stop> stops) {
    // Expects no current path on entry: cairo_arc would otherwise connect to it with a line. The
    // fill below clears the path, so the face's arc starts fresh.
    cairo_arc(context, cx, cy, r, 0, 2 * std::numbers::pi);
    setColour(context, palette::ink);
    cairo_fill(context);
    cairo_arc(context, cx, cy, r - rim, 0, 2 * std::numbers::pi);
    // The gradient spans the full disc including the rim, so the face begins and ends slightly
    // inside the first and last stops.
    fillVertical(context, cy - r, cy + r, stops);
    cairo_new_path(context);
}

void shinyBar(cairo_t* context, const Rect& bounds, std::initializer_list<Stop> stops) {
    roundedRectPath(context, bounds, bounds.height / 2);
    fillVertical(context, bounds.y, bounds.bottom(), stops);
    // The shine's radius asks for 0.2 of the bar's height but is limited to half the shine's own
    // height, 0.175 of the bar's, so on a long bar its ends come out fully round too. The insets
    // of 4 and 2 are fixed and do not scale.
    roundedRectPath(context, {bounds.x + 4, bounds.y + 2, bounds.width - 8, bounds.height * 0.35},
                    bounds.height * 0.2);
    setColour(context, palette::white.withAlpha(0.35));
    cairo_fill(context);
}

void starPath(cairo_t* context, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(context);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate in equal steps of pi / points, starting straight up at -pi /
        // 2. Five points give ten corners 36 degrees apart, with even i on `outer` and odd i on
        // `inner`.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(context, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(context);
}

void drawStar(cairo_t* context, double cx, double cy, double radius, const Colour& fill) {
    cairo_save(context);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    starPath(context, cx, cy, radius, radius * 0.42, 5);
    setColour(context, palette::ink);
    cairo_set_line_width(context, std::max(1.5, radius * 0.16));
    // Stroking before filling lets the fill cover the inner half of the line, so half the line
    // width shows and the tips stay sharp. At radius 50 the line is 8 wide and 4 of it is visible.
    cairo_stroke_preserve(context);
    fillVertical(context, cy - radius, cy + radius,
                 {{0, fill.lighter(0.35)}, {0.55, fill}, {1, fill.darker(0.25)}});
    cairo_new_path(context);
    // Light facets on the upper-left half of each tip.
    for (int i = 0; i < 5; ++i) {
        const double tip = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        // The notch just before the tip, going clockwise. The factor 0.42 below must match the
        // inner radius given to starPath, or the facets would miss the notches.
        const double side = tip - std::numbers::pi / 5;
        cairo_move_to(context, cx, cy);
        cairo_line_to(context, cx + radius * std::cos(tip), cy + radius * std::sin(tip));
        cairo_line_to(context, cx + radius * 0.42 * std::cos(side),
                      cy + radius * 0.42 * std::sin(side));
        cairo_close_path(context);
    }
    setColour(context, palette::white.withAlpha(0.22));
    // The five triangles meet only at the centre and are filled as one path, so the translucent
    // white is laid down once.
    cairo_fill(context);
    cairo_restore(context);
}

void drawCoin(cairo_t* context, double cx, double cy, double r) {
    cairo_save(context);
    cairo_new_path(context);
    cairo_arc(context, cx, cy, r, 0, 2 * std::numbers::pi);
    setColour(context, palette::ink);
    cairo_fill(context);
    cairo_arc(context, cx, cy, r * 0.9, 0, 2 * std::numbers::pi);
    // Light falls from the upper left on the rim. The inner disc gets its gradient in the opposite
    // direction, which makes it look sunk into the coin.
    fillGradient(context, cx - r, cy - r, cx + r, cy + r,
                 {{0, palette::goldLight}, {0.5, palette::gold}, {1, palette::orangeDark}});
    // fillGradient kept the rim's circle; without clearing it, the next arc would be joined to it
    // and the inner gradient would cover the rim too.
    cairo_new_path(context);
    cairo_arc(context, cx, cy, r * 0.68, 0, 2 * std::numbers::pi);
    fillGradient(context, cx + r, cy + r, cx - r, cy - r,
                 {{0, palette::goldLight}, {0.5, palette::gold}, {1, palette::orange}});
    cairo_new_path(context);
    starPath(context, cx, cy + r * 0.03, r * 0.5, r * 0.21, 5);
    setColour(context, palette::orangeDark.withAlpha(0.75));
    cairo_fill(context);
    cairo_arc(context, cx - r * 0.35, cy - r * 0.4, r * 0.16, 0, 2 * std::numbers::pi);
    setColour(context, palette::white.withAlpha(0.6));
    cairo_fill(context);
    cairo_restore(context);
}

void drawDiamond(cairo_t* context, double cx, double cy, double size) {
    // Proportions are fractions of `size`. At 100 the girdle is 100 wide and lies 10 above the
    // centre, the flat top is 55 wide and 32 above, and the tip is 42 below, so the body is 74
    // high.
    const double w = size / 2;
    const double top = cy - size * 0.32;
    const double girdle = cy - size * 0.1;
    const double tip = cy + size * 0.42;
    const Colour blue = Colour::hex(0x5EC8F2);
    cairo_save(context);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(context);
    cairo_move_to(context, cx - w * 0.55, top);
    cairo_line_to(context, cx + w * 0.55, top);
    cairo_line_to(context, cx + w, girdle);
    cairo_line_to(context, cx, tip);
    cairo_line_to(context, cx - w, girdle);
    cairo_close_path(context);
    setColour(context, palette::ink);
    cairo_set_line_width(context, std::max(1.5, size * 0.07));
    // Drawn before the fill, so the outer half of the line remains as the outline and extends
    // slightly beyond the gem's own shape.
    cairo_stroke_preserve(context);
    fillVertical(context, top, tip, {{0, blue.lighter(0.5)}, {1, blue.darker(0.35)}});
    cairo_new_path(context);
    // Facets: the crown's light band and a darker right-hand pavilion.
    cairo_move_to(context, cx - w * 0.55, top);
    cairo_line_to(context, cx + w * 0.55, top);
    cairo_line_to(context, cx + w * 0.3, girdle);
    cairo_line_to(context, cx - w * 0.3, girdle);
    cairo_close_path(context);
    setColour(context, palette::white.withAlpha(0.45));
    cairo_fill(context);
    // Shares the girdle point at 0.3 w with the crown band, so the two facets meet there.
    cairo_move_to(context, cx + w * 0.3, girdle);
    cairo_line_to(context, cx + w, girdle);
    cairo_line_to(context, cx, tip);
    cairo_close_path(context);
    setColour(context, palette::ink.withAlpha(0.22));
    cairo_fill(context);
    cairo_restore(context);
}

void outlinedText(cairo_t* context, TypeFace& face, std::string_view utf8, double cx,
                  double baseline, const Colour& top, const Colour& bottom, double outline) {
    // Measuring and drawing use the same decoded characters, which is what makes the centring on
    // cx hold.
    const std::u32string text = decodeUtf8(utf8);
    const double width = face.textWidth(text);
    const double capHeight = face.capHeight();
    cairo_save(context);
    cairo_new_path(context);
    face.appendTextPath(context, text, cx - width / 2, baseline);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // Twice the outline, because the fill painted afterwards hides the inner half of the stroke.
    cairo_set_line_width(context, outline * 2);
    setColour(context, palette::ink);
    cairo_stroke_preserve(context);
    // The shading spans capital height, so capitals show the full range. Parts below the baseline,
    // such as descenders, take the plain `bottom` colour.
    fillVertical(context, baseline - capHeight, baseline, {{0, top}, {1, bottom}});
    cairo_new_path(context);
    cairo_restore(context);
}

double fittingTextSize(const std::filesystem::path& fontFile, std::string_view utf8,
                       double preferred, double maxWidth) {
    TypeFace face(fontFile, preferred);
    const double width = face.textWidth(decodeUtf8(utf8));
    // Measures once and scales, taking width to be proportional to size: text 500 wide at 40 with
    // a limit of 250 gives 20. Empty text of width 0 returns `preferred` before any division for a
    // limit of 0 or more.
    return width <= maxWidth ? preferred : preferred * maxWidth / width;
}

void camouflage(cairo_t* context, const Rect& area, uint64_t seed,
                std::initializer_list<Colour> colours, int blotches, double size) {
    Random random(seed);
    // `colours` needs at least one entry, as the index below is taken modulo its count. The local
    // name hides the palette namespace within this function.
    const std::vector<Colour> palette(colours);
    cairo_save(context);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    cairo_clip(context);
    for (int i = 0; i < blotches; ++i) {
        // Centres may lie up to `size` outside the area, so blotches also cross its borders; the
        // clip cuts off what sticks out. The order of the random draws is part of the result:
        // adding or moving one changes the pattern for a given seed.
        const double cx = random.between(area.x - size, area.x + area.width + size);
        const double cy = random.between(area.y - size, area.y + area.height + size);
        const double radius = random.between(size * 0.5, size);
        const double stretch = random.between(1.0, 1.8);
        std::vector<Point> points;
        const int corners = 7;
        for (int k = 0; k < corners; ++k) {
            const double angle = 2 * std::numbers::pi * k / corners;
            const double r = radius * random.between(0.6, 1.1);
            points.push_back({cx + r * stretch * std::cos(angle), cy + r * std::sin(angle)});
        }
        smoothClosedPath(context, points);
        // Colours take turns rather than being drawn at random, so they appear equally often to
        // within one blotch. Later blotches cover earlier ones, and gaps show whatever was painted
        // before.
        setColour(context, palette[static_cast<size_t>(i) % palette.size()]);
        cairo_fill(context);
    }
    cairo_restore(context);
}

void vignette(cairo_t* context, const Rect& bounds, double strength) {
    // Half the diagonal, so full strength is reached exactly at the corners. For 300 by 400 the
    // radius is 250, the middle stays clear out to 112.5, and the midpoint of a long side gets
    // about 27% of `strength`.
    const double radius = std::hypot(bounds.width, bounds.height) / 2;
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(bounds.centreX(), bounds.centreY(), radius * 0.45,
                                    bounds.centreX(), bounds.centreY(), radius);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, strength);
    cairo_save(context);
    cairo_rectangle(context, bounds.x, bounds.y, bounds.width, bounds.height);
    cairo_set_source(context, shade);
    cairo_fill(context);
    cairo_restore(context);
    cairo_pattern_destroy(shade);
}

void hazardStripes(cairo_t* context, const Rect& band, const Colour& first, const Colour& second,
                   double stripeWidth) {
    cairo_save(context);
    cairo_rectangle(context, band.x, band.y, band.width, band.height);
    cairo_clip(context);
    setColour(context, first);
    cairo_paint(context);
    setColour(context, second);
    // The stripes lean right by the band's height, so starting that far to the left covers the
    // upper left corner. Each step leaves a gap of one stripe where `first` shows. `stripeWidth`
    // must be positive, or x would not advance and the loop would not end.
    for (double x = band.x - band.height; x < band.x + band.width; x += stripeWidth * 2) {
        cairo_move_to(context, x, band.bottom());
        cairo_line_to(context, x + band.height, band.y);
        cairo_line_to(context, x + band.height + stripeWidth, band.y);
        cairo_line_to(context, x + stripeWidth, band.bottom());
        cairo_close_path(context);
    }
    cairo_fill(context);
    cairo_restore(context);
}

void hills(cairo_t* context, const Rect& bounds, double ridgeY, double amplitude, uint64_t seed,
           const Colour& colour) {
    Random random(seed);
    // Two sine waves of random phase and a little noise make a natural ridge.
    const double phase1 = random.between(0, 2 * std::numbers::pi);
    const double phase2 = random.between(0, 2 * std::numbers::pi);
    // The number of full waves across the width: one long swell and one shorter ripple.
    const double wave1 = random.between(1.2, 2.2);
    const double wave2 = random.between(3.0, 5.0);
    cairo_new_path(context);
    cairo_move_to(context, bounds.x, bounds.bottom());
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double u = static_cast<double>(i) / steps;
        const double y =
            ridgeY + amplitude * (0.65 * std::sin(u * wave1 * std::numbers::pi * 2 + phase1) +
                                  0.35 * std::sin(u * wave2 * std::numbers::pi * 2 + phase2));
        cairo_line_to(context, bounds.x + u * bounds.width, y);
    }
    cairo_line_to(context, bounds.x + bounds.width, bounds.bottom());
    cairo_close_path(context);
    setColour(context, colour);
    cairo_fill(context);
}

}  // namespace assetgen
