/*
 * Scans each pixel row of an area at the height of its centre: the polygon edges become column
 * ranges, the ranges are flipped when the outside is wanted, and equal neighbouring rows are
 * stacked into taller rectangles. Ranges are half-open, sorted and never touch, which the flip and
 * the row comparison both rely on.
 */
#include "sdl/StencilSpans.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

using Spans = std::vector<std::pair<int, int>>;  // [first, last) columns

// Columns whose centres lie inside the union of the polygons on the row centred at `y`.
Spans coveredColumns(const std::vector<std::vector<Vec2>>& polygons, float y, int minX, int maxX) {
    Spans spans;
    std::vector<float> crossings;
    for (const auto& polygon : polygons) {
        crossings.clear();
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % n];
            // Half-open in y: a vertex shared by two edges counts once and level edges are
            // skipped, so crossings come in pairs and the division below never meets a zero
            // height.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // Crossings at 1.2 and 3.7 give ceil(0.7) = 1 and ceil(3.2) = 4: columns 1, 2 and 3.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixel x is covered when x + 0.5 lies in [left, right).
            const int first = std::max(minX, static_cast<int>(std::ceil(crossings[i] - 0.5f)));
            const int last = std::min(maxX, static_cast<int>(std::ceil(crossings[i + 1] - 0.5f)));
            if (first < last)
                spans.emplace_back(first, last);
        }
    }
    std::sort(spans.begin(), spans.end());
    Spans merged;
    for (const auto& span : spans) {
        // Touching spans join too, so [1, 4) and [4, 6) become [1, 6) and equal coverage has a
        // single form.
        if (!merged.empty() && span.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

Spans complement(const Spans& spans, int minX, int maxX) {
    Spans gaps;
    // The first column not yet accounted for: [2, 5) within 0 to 8 leaves [0, 2) and [5, 8).
    int x = minX;
    for (const auto& [first, last] : spans) {
        if (first > x)
            gaps.emplace_back(x, first);
        x = last;
    }
    if (x < maxX)
        gaps.emplace_back(x, maxX);
    return gaps;
}

}  // namespace

std::vector<PixelRect> stencilRects(const std::vector<std::vector<Vec2>>& polygons,
                                    const PixelRect& area, bool inside) {
    std::vector<PixelRect> rects;
    const int minX = area.x, maxX = area.x + area.w;
    Spans previous;
    size_t openFrom = 0;  // rects of the previous row start here
    for (int row = area.y; row < area.y + area.h; ++row) {
        Spans spans = coveredColumns(polygons, static_cast<float>(row) + 0.5f, minX, maxX);
        if (!inside)
            spans = complement(spans, minX, maxX);
        if (row > area.y && spans == previous) {
            for (size_t i = openFrom; i < rects.size(); ++i)
                ++rects[i].h;
            continue;
        }
        openFrom = rects.size();
        for (const auto& [first, last] : spans)
            rects.push_back({first, row, last - first, 1});
        previous = std::move(spans);
    }
    return rects;
}

}  // namespace engine
