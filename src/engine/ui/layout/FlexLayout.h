#pragma once

#include "engine/ui/layout/BoxLayout.h"

namespace Tovemark::Engine {

/// The share of the free room that lies before what is aligned.
float LeadingShare(AlignStyle align);
float LeadingShare(JustifyStyle justify);
/// The axis along which a container's children follow each other.
int MainAxis(const ComputedStyle& container);
AlignStyle AlignmentOf(const ComputedStyle& child, const ComputedStyle& container);

/// CSS flexbox for the children of one container that are in the flow. Constructing it sizes them. Unlike in a
/// browser, an item's automatic minimum size is 0.
class FlexLayout {
public:
    /// `inner` is the container's content box, NaN where its content decides.
    FlexLayout(BoxLayout& pass, const Element& container, Vec2 inner, float availableWidth);

    Vec2 ContentSize() const;
    void Place(Vec2 origin);

private:
    struct Item {
        Element* element;
        const ComputedStyle* style;
        SizeLimits limits;
        Sides margin;
        bool stretches;
        float basis = 0;
        Vec2 size{NAN};
        bool isFrozen = false;
    };
    struct Line {
        std::span<Item> items;
        float crossSize = 0;
    };

    Item MakeItem(Element& child) const;
    float MeasureItem(const Item& item, int axis) const;
    float UsedMainSize(std::span<const Item> items) const;
    void BreakLines();
    void ResolveFlexibleLengths(std::span<Item> items) const;
    void ResolveCrossSizes(Line& line) const;
    void PlaceLine(const Line& line, Vec2 origin, float crossStart);
    float CrossOffset(Item& item, float lineSize) const;
    Vec2 RelativeOffset(const ComputedStyle& style) const;

    BoxLayout& m_pass;
    const ComputedStyle& m_style;
    Vec2 m_inner;
    float m_availableWidth;
    int m_main;
    int m_cross;
    float m_gap;
    std::vector<Item> m_items;
    std::vector<Line> m_lines;
};

} // namespace Tovemark::Engine
