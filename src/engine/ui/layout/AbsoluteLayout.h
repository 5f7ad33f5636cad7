#pragma once

#include "engine/ui/layout/BoxLayout.h"

namespace Tovemark::Engine {

/// The box of an absolutely positioned child. Its offsets count from the parent's edges; along an axis that has none
/// it sits where the parent would put an only child.
Rect AbsoluteBox(BoxLayout& pass, Element& child, const ComputedStyle& parent, Vec2 parentSize,
                 const Sides& parentPadding);

} // namespace Tovemark::Engine
