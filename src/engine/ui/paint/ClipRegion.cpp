/*
 * Cuts convex polygons to a set of convex pieces with the help of Side, a cross product whose sign
 * tells on which side of an edge a point lies. ClipShape turns an element's style into polygons,
 * Intersect cuts those to a region to make a narrower one, and Cut does the work for that and for
 * drawing. The constructor turns all pieces to run one way, which IsInside and KeepInside rely on,
 * while Holds works for either. The fingerprint is taken last, from the finished pieces.
 */
#include "engine/ui/paint/ClipRegion.h"

#include "engine/render/VectorImage.h"

#include <bit>

namespace Tovemark::Engine {
namespace {

/// Positive on one side of the line through an edge and negative on the other.
float Side(const ConvexPolygon& polygon, std::size_t edge, Vec2 point) {
    const Vec2 from = polygon[edge].position;
    const Vec2 along = polygon[(edge + 1) % polygon.size()].position - from;
    return along.x * (point.y - from.y) - along.y * (point.x - from.x);
}

/// Twice the signed area.
float Winding(const ConvexPolygon& polygon) {
    float sum = 0;
    // Sums the triangles of a fan from corner 0: a square of side 10 gives 100 twice, so 200.
    // Fewer than three corners give 0.
    for (std::size_t edge = 1; edge + 1 < polygon.size(); ++edge) {
        sum += Side(polygon, edge, polygon[0].position);
    }
    return sum;
}

bool Holds(const ConvexPolygon& polygon, Vec2 point) {
    const float winding = Winding(polygon);
    for (std::size_t edge = 0; edge < polygon.size(); ++edge) {
        // The product with the winding makes the test independent of direction; a point on an edge
        // counts as held.
        if (Side(polygon, edge, point) * winding < 0) {
            return false;
        }
    }
    return true;
}

/// FNV-1a over the corners' bits, with each piece's size between them.
std::uint64_t FingerprintOf(const std::vector<ConvexPolygon>& pieces) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&](std::uint32_t word) {
        for (int byte = 0; byte < 4; ++byte) {
            hash = (hash ^ ((word >> (8 * byte)) & 0xff)) * 1099511628211ULL;
        }
    };
    for (const ConvexPolygon& piece : pieces) {
        mix(static_cast<std::uint32_t>(piece.size()));
        for (const Corner& corner : piece) {
            mix(std::bit_cast<std::uint32_t>(corner.position.x));
            mix(std::bit_cast<std::uint32_t>(corner.position.y));
        }
    }
    return hash;
}

/// For a piece that runs so that its inside is where `Side` is positive.
bool IsInside(const ConvexPolygon& piece, Vec2 point) {
    for (std::size_t edge = 0; edge < piece.size(); ++edge) {
        // Written as a negation so that NaN counts as outside.
        if (!(Side(piece, edge, point) >= 0)) {
            return false;
        }
    }
    return true;
}

void KeepInside(const ConvexPolygon& piece, std::size_t edge, const ConvexPolygon& polygon, ConvexPolygon& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Side(piece, edge, from.position);
        const float toSide = Side(piece, edge, to.position);
        if (fromSide >= 0) {
            kept.push_back(from);
        }
        // Only a true crossing adds a corner: sides of 30 and -10 put it at t = 0.75. A corner
        // exactly on the edge has side 0 and is kept above without being doubled.
        if (fromSide * toSide < 0) {
            const float t = fromSide / (fromSide - toSide);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
        }
    }
}

} // namespace

std::vector<ConvexPolygon> ClipShape(const ComputedStyle& style, Vec2 size) {
    const Ref<VectorImage> image = style.backgroundImage.As<VectorImage>();
    if (!image) {
        return {{{{0, 0}}, {{size.x, 0}}, {size}, {{0, size.y}}}};
    }
    const auto corner = [&](Vec2 point) { return Corner{point / image->Size() * size}; };

    // One convex outline is taken whole, which spares the cutting along its inner edges.
    if (image->Outlines().size() == 1) {
        ConvexPolygon outline;
        std::ranges::transform(image->Outlines().front(), std::back_inserter(outline), corner);
        // This is the convexity test: an inward dent puts some corner on the wrong side of an
        // edge, and the triangles below are used instead.
        if (std::ranges::all_of(outline, [&](const Corner& each) { return Holds(outline, each.position); })) {
            return {outline};
        }
    }
    std::vector<ConvexPolygon> triangles(image->Indices().size() / 3);
    for (std::size_t i = 0; i < image->Indices().size(); ++i) {
        triangles[i / 3].push_back(corner(image->Vertices()[image->Indices()[i]]));
    }
    return triangles;
}

bool ClipShapeContains(const ComputedStyle& style, Vec2 size, Vec2 point) {
    return std::ranges::any_of(ClipShape(style, size), [&](const ConvexPolygon& piece) { return Holds(piece, point); });
}

ClipRegion::ClipRegion(std::vector<ConvexPolygon> pieces) : m_pieces(std::move(pieces)) {
    constexpr float SLIVER = 1e-3f;
    // Negated, so that pieces whose area is NaN go too.
    std::erase_if(m_pieces, [](const ConvexPolygon& piece) { return !(std::abs(Winding(piece)) > SLIVER); });
    for (ConvexPolygon& piece : m_pieces) {
        // Cutting can leave corners so near each other that the edge between them points anywhere.
        piece.erase(
            std::unique(piece.begin(), piece.end(),
                        [](const Corner& a, const Corner& b) { return glm::distance(a.position, b.position) < 0.05f; }),
            piece.end());
        if (Winding(piece) < 0) {
            std::ranges::reverse(piece);
        }
    }
    m_fingerprint = FingerprintOf(m_pieces);
}

ClipRegion ClipRegion::Intersect(const std::vector<ConvexPolygon>& shape) const {
    std::vector<ConvexPolygon> pieces;
    for (const ConvexPolygon& polygon : shape) {
        // The part is copied because its buffer is used again after the call returns.
        Cut(polygon, [&](std::span<const Corner> part) { pieces.emplace_back(part.begin(), part.end()); });
    }
    return ClipRegion(std::move(pieces));
}

void ClipRegion::Cut(std::span<const Corner> polygon, const std::function<void(std::span<const Corner>)>& emit) const {
    // The static buffers keep their memory between calls. The span given to emit holds only until
    // it returns, emit must not call Cut itself, and two threads must not cut at once.
    static ConvexPolygon part;
    static ConvexPolygon kept;
    for (const ConvexPolygon& piece : m_pieces) {
        // Most of what is drawn lies wholly inside its clip, and comes out of it as it went in.
        if (std::ranges::all_of(polygon, [&](const Corner& corner) { return IsInside(piece, corner.position); })) {
            emit(polygon);
            continue;
        }
        part.assign(polygon.begin(), polygon.end());
        for (std::size_t edge = 0; edge < piece.size() && !part.empty(); ++edge) {
            // Each edge cuts what the edges before it left; the swap makes the result the next
            // input.
            KeepInside(piece, edge, part, kept);
            std::swap(part, kept);
        }
        // A polygon that only touches the piece can leave one or two corners, which enclose
        // nothing.
        if (part.size() >= 3) {
            emit(part);
        }
    }
}

} // namespace Tovemark::Engine
