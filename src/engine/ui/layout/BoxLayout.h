#pragma once

#include "engine/ui/Element.h"

namespace Tovemark::Engine {

/// A margin or a padding in panel units. Index 0 is across and 1 is down, as everywhere in layout.
struct Sides {
    /// Auto counts as 0. Shares are of the parent's width on all four sides.
    static Sides Margin(const ComputedStyle& style, float parentWidth);
    static Sides Padding(const ComputedStyle& style, float parentWidth);

    Vec2 Total() const { return start + end; }

    Vec2 start{0};
    Vec2 end{0};
};

/// The sizes that an element's style asks for within a given parent.
struct SizeLimits {
    SizeLimits(const ComputedStyle& style, Vec2 parentSize);

    /// The minimum wins, and NaN stays NaN.
    float Clamp(int axis, float size) const {
        return std::isnan(size) ? size : std::fmax(min[axis], std::fmin(max[axis], size));
    }

    /// Clamped; NaN for auto.
    Vec2 preferred;
    Vec2 min;
    Vec2 max;
};

/// One layout pass: sizes and places elements, skipping every subtree whose question has been answered before.
class BoxLayout {
public:
    /// The size of an element's border box, before its own minimum and maximum.
    Vec2 Measure(Element& element, const SizeRequest& request);
    /// Gives an element its box and lays out what is in it.
    void Arrange(Element& element, Rect box, float parentWidth);

    /// The elements whose box has changed.
    std::vector<Ref<Element>> moved;
    /// How many elements were worked on rather than remembered.
    int workCount = 0;

private:
    void Collapse(Element& element);
    void SetBox(Element& element, Rect box);
};

} // namespace Tovemark::Engine
