#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Tovemark::Engine {

/// Positive when the points run anticlockwise, with y up.
float SignedArea(std::span<const Vec2> outline);

/// Three indices for each triangle that fills an outline, which may be concave but must not cross itself. They run
/// anticlockwise, and none is without area.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

} // namespace Tovemark::Engine
