/*
 * Measures an outline and cuts it into triangles, one corner at a time. Triangulate lists the
 * points' indices in an anticlockwise ring, and each successful ClipEar takes one index out of it,
 * until fewer than three are left or no corner can be cut.
 */
#include "engine/render/Polygon.h"

#include <numeric>

namespace Tovemark::Engine {
namespace {

// Twice the signed area of the triangle, positive for a left turn: (0, 0), (2, 0), (0, 2) gives 4.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts off one corner whose triangle holds no other point; false when there is none.
bool ClipEar(std::span<const Vec2> outline, std::vector<std::uint32_t>& ring, std::vector<std::uint32_t>& triangles) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::array corner{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
        const Vec2 a = outline[corner[0]];
        const Vec2 b = outline[corner[1]];
        const Vec2 c = outline[corner[2]];
        // A point on an edge counts as inside, but one that coincides with a corner does not, or
        // the triangle's own corners would block it.
        const auto inside = [&](std::uint32_t index) {
            const Vec2& p = outline[index];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        const float turn = Turn(a, b, c);
        // A right turn is a hollow corner and must wait. A turn of zero adds no area, so its point
        // leaves the ring without a triangle.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(ring, inside))) {
            continue;
        }
        if (turn > 0) {
            triangles.insert(triangles.end(), corner.begin(), corner.end());
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

} // namespace

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += Turn(outline[0], outline[i - 1], outline[i]);
    }
    return twice / 2;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    // ClipEar takes left turns for convex corners, so a clockwise ring is reversed; the indices
    // still refer to the outline as given.
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(ring);
    }
    std::vector<std::uint32_t> triangles;
    while (ring.size() >= 3 && ClipEar(outline, ring, triangles)) {
    }
    return triangles;
}

} // namespace Tovemark::Engine
