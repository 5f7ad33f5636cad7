/*
 * Settles size and then position one axis at a time, across before down, so that the height is
 * measured for a width already known.
 */
#include "engine/ui/layout/AbsoluteLayout.h"

#include "engine/ui/layout/FlexLayout.h"

namespace Tovemark::Engine {

Rect AbsoluteBox(BoxLayout& pass, Element& child, const ComputedStyle& parent, Vec2 parentSize,
                 const Sides& parentPadding) {
    const ComputedStyle& style = child.Resolved();
    const SizeLimits limits(style, parentSize);
    const Sides margin = Sides::Margin(style, parentSize.x);
    const Vec2 start = Length2(style.left, style.top).Resolve(parentSize) + margin.start;
    const Vec2 end = Length2(style.right, style.bottom).Resolve(parentSize) + margin.end;

    // An auto size is filled from two set offsets: left 10 and right 20 in a parent of 100 leave
    // 70. With either offset auto it stays NaN and is measured below.
    Vec2 size = glm::mix(limits.preferred, parentSize - start - end, glm::isnan(limits.preferred));
    Vec2 position{0};
    for (const int axis : {0, 1}) {
        const float room = std::isnan(limits.max.x) ? parentSize.x : limits.max.x;
        size[axis] = limits.Clamp(axis, pass.Measure(child, {size, room, parentSize.x})[axis]);
        // The start wins when both offsets are set.
        if (!std::isnan(start[axis])) {
            position[axis] = start[axis];
        } else if (!std::isnan(end[axis])) {
            position[axis] = parentSize[axis] - end[axis] - size[axis];
        } else {
            const float share = axis == MainAxis(parent) ? LeadingShare(parent.justifyContent)
                                                         : LeadingShare(AlignmentOf(style, parent));
            // A centred child of 20 in a parent of 100 with padding of 10 on each side has 60 free
            // and starts at 40.
            const Vec2 free = parentSize - parentPadding.Total() - margin.Total() - size;
            position[axis] = parentPadding.start[axis] + margin.start[axis] + free[axis] * share;
        }
    }
    return {position.x, position.y, size.x, size.y};
}

} // namespace Tovemark::Engine
