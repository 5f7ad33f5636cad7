#pragma once

#include "engine/ui/style/Style.h"

namespace Tovemark::Engine {

/// A corner of a picture's polygon.
struct Corner {
    Vec2 position{0};
    Vec2 uv{0};
};

using ConvexPolygon = std::vector<Corner>;

/// The shape to which an element with hidden overflow clips, in its local coordinates: its vector background, or else
/// its box.
std::vector<ConvexPolygon> ClipShape(const ComputedStyle& style, Vec2 size);
bool ClipShapeContains(const ComputedStyle& style, Vec2 size, Vec2 point);

/// Where drawing may show: convex pieces that do not overlap. Pictures are cut to it before they reach the device, so
/// a clip of any shape or angle costs no draw call.
class ClipRegion {
public:
    explicit ClipRegion(std::vector<ConvexPolygon> pieces);

    bool IsEmpty() const { return m_pieces.empty(); }
    /// Equal for regions of the same pieces, so that what was cut to one can stand for what would be cut to the other.
    std::uint64_t Fingerprint() const { return m_fingerprint; }
    ClipRegion Intersect(const std::vector<ConvexPolygon>& shape) const;
    /// Calls `emit` with each part of the polygon that shows.
    void Cut(std::span<const Corner> polygon, const std::function<void(std::span<const Corner>)>& emit) const;

private:
    /// Each runs so that its inside is where `Side` is positive.
    std::vector<ConvexPolygon> m_pieces;
    std::uint64_t m_fingerprint;
};

} // namespace Tovemark::Engine
