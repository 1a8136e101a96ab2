/*
 * Triangulates by ear clipping. The corner indices form a counter-clockwise ring, from which a
 * convex corner is cut whenever no other corner lies in its triangle. The indices returned refer
 * to the caller's polygon, whatever its winding.
 */
#include "scene/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// Twice the signed area of triangle oab, positive for a counter-clockwise turn: (0,0), (1,0),
// (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    // j trails i and starts at the last corner, so the closing edge is counted.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    }
    return area / 2;
}

// Whether p lies inside or on the counter-clockwise triangle abc.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

std::vector<int> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> triangles;
    if (polygon.size() < 3)
        return triangles;
    const float area = signedArea(polygon);
    if (area == 0)
        return triangles;
    // Work counter-clockwise.
    std::vector<int> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (area < 0)
        std::reverse(ring.begin(), ring.end());

    std::size_t misses = 0;
    std::size_t i = 0;
    // misses counts the corners tried since the last cut. A full round without an ear ends the
    // loop, so a self-crossing outline cannot keep it running forever.
    while (ring.size() > 3 && misses < ring.size()) {
        const std::size_t n = ring.size();
        const int prev = ring[(i + n - 1) % n], cur = ring[i % n], next = ring[(i + 1) % n];
        const Vec2 a = polygon[prev], b = polygon[cur], c = polygon[next];
        bool ear = cross(a, b, c) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int other = ring[k];
            // Points on an edge count as inside, so the triangle's own corners must be skipped or
            // no ear would pass.
            if (other == prev || other == cur || other == next)
                continue;
            if (inTriangle(polygon[other], a, b, c))
                ear = false;
        }
        if (ear) {
            triangles.insert(triangles.end(), {prev, cur, next});
            ring.erase(ring.begin() + static_cast<long>(i % n));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
        i %= ring.size();
    }
    // What is left is the last triangle, or a knot of a self-crossing outline: fan it.
    for (std::size_t k = 1; k + 1 < ring.size(); ++k) {
        triangles.insert(triangles.end(), {ring[0], ring[k], ring[k + 1]});
    }
    return triangles;
}

}  // namespace engine
