/*
 * Sizes and places the children of one container by the flexbox rules. The constructor makes
 * items, breaks them into lines, settles lengths along the main axis and only then sizes across
 * it, because a text's height depends on its width. ContentSize reads the result when the
 * container itself is being measured; Place shares out the room that is left and hands the boxes
 * to BoxLayout::Arrange. Lines are spans into m_items, which must not grow once they exist. NaN
 * marks a size still unknown.
 */
#include "engine/ui/layout/FlexLayout.h"

namespace Tovemark::Engine {
namespace {

/// A container that was sized to its items must not wrap them over a rounding error.
constexpr float SLACK = 0.01f;

/// Whether the margins at the start and the end of an axis are auto, as 0 or 1.
Vec2 AutoMargins(const ComputedStyle& style, int axis) {
    return axis == 0 ? Vec2(style.marginLeft.isAuto, style.marginRight.isAuto)
                     : Vec2(style.marginTop.isAuto, style.marginBottom.isAuto);
}

/// The room before the first item and between two.
std::pair<float, float> Justify(JustifyStyle justify, float free, float count) {
    // With 60 free and 3 items, SpaceBetween gives 0 and 30, SpaceAround 10 and 20, SpaceEvenly 15
    // and 15. The container's gap is not included; PlaceLine adds it.
    if (free > 0 && justify == JustifyStyle::SpaceBetween && count > 1) {
        return {0, free / (count - 1)};
    }
    if (free > 0 && justify == JustifyStyle::SpaceAround) {
        return {free / count / 2, free / count};
    }
    if (free > 0 && justify == JustifyStyle::SpaceEvenly) {
        return {free / (count + 1), free / (count + 1)};
    }
    // Overflowing items come here whatever the style, with negative room; at a share of 0.5 they
    // stick out equally at both ends.
    return {free * LeadingShare(justify), 0};
}

} // namespace

float LeadingShare(AlignStyle align) {
    return align == AlignStyle::Center ? 0.5f : align == AlignStyle::FlexEnd ? 1.f : 0.f;
}

float LeadingShare(JustifyStyle justify) {
    const bool atStart = justify == JustifyStyle::FlexStart || justify == JustifyStyle::SpaceBetween;
    return atStart ? 0.f : justify == JustifyStyle::FlexEnd ? 1.f : 0.5f;
}

int MainAxis(const ComputedStyle& container) {
    // The comparison yields 1 for columns and 0 for rows, the index of the axis in a Vec2.
    return container.flexDirection == DirectionStyle::Column ||
           container.flexDirection == DirectionStyle::ColumnReverse;
}

AlignStyle AlignmentOf(const ComputedStyle& child, const ComputedStyle& container) {
    return child.alignSelf == AlignStyle::Auto ? container.alignItems : child.alignSelf;
}

FlexLayout::FlexLayout(BoxLayout& pass, const Element& container, Vec2 inner, float availableWidth)
    : m_pass(pass), m_style(container.Resolved()), m_inner(inner), m_availableWidth(availableWidth),
      m_main(MainAxis(m_style)), m_cross(1 - m_main), m_gap(m_style.gap.pixels) {
    for (const Ref<Element>& child : container.Children()) {
        if (child->Resolved().display != DisplayStyle::None && child->Resolved().position != PositionStyle::Absolute) {
            m_items.push_back(MakeItem(*child));
        }
    }
    BreakLines();
    for (Line& line : m_lines) {
        ResolveFlexibleLengths(line.items);
        ResolveCrossSizes(line);
    }
}

FlexLayout::Item FlexLayout::MakeItem(Element& child) const {
    const ComputedStyle& style = child.Resolved();
    const Length& crossLength = m_cross == 0 ? style.width : style.height;
    Item item{&child, &style, SizeLimits(style, m_inner), Sides::Margin(style, m_inner.x),
              AlignmentOf(style, m_style) == AlignStyle::Stretch && crossLength.isAuto &&
                  AutoMargins(style, m_cross) == Vec2(0)};

    // In a single line the stretched size is the container's own, so it is set before the main
    // axis is measured. With wrapping the line's size is not known yet, and CrossOffset stretches
    // the item later.
    item.size[m_cross] = item.stretches && m_style.flexWrap == WrapStyle::Nowrap
                             ? item.limits.Clamp(m_cross, m_inner[m_cross] - item.margin.Total()[m_cross])
                             : item.limits.preferred[m_cross];
    // A container that its content sizes must have room for that content, whatever the basis.
    item.basis = std::isnan(m_inner[m_main]) ? NAN : style.flexBasis.Resolve(m_inner[m_main]);
    // The flex basis, the preferred size and the content are tried in turn, each only if the one
    // before is NaN.
    if (std::isnan(item.basis)) {
        item.basis = item.limits.preferred[m_main];
    }
    if (std::isnan(item.basis)) {
        item.basis = MeasureItem(item, m_main);
    }
    item.size[m_main] = item.limits.Clamp(m_main, item.basis);
    return item;
}

float FlexLayout::MeasureItem(const Item& item, int axis) const {
    // Along a row an item starts from its unbroken width, and shrinks later.
    const float room = m_main == 0 ? NAN : m_availableWidth - item.margin.Total().x;
    return m_pass.Measure(*item.element, {item.size, std::fmin(room, item.limits.max.x), m_inner.x})[axis];
}

float FlexLayout::UsedMainSize(std::span<const Item> items) const {
    // Starting a gap short leaves one gap fewer than items: 20 and 30 with a gap of 5 use 55.
    float used = -m_gap;
    for (const Item& item : items) {
        used += item.size[m_main] + item.margin.Total()[m_main] + m_gap;
    }
    return used;
}

void FlexLayout::BreakLines() {
    // Comparing with NaN is false, so without a limit everything stays on one line.
    const float limit = m_style.flexWrap == WrapStyle::Nowrap ? NAN : m_main == 0 ? m_availableWidth : m_inner.y;
    float used = 0;
    for (Item& item : m_items) {
        const float size = UsedMainSize({&item, 1});
        used += m_gap + size;
        // With a limit of 100 and a gap of 10, items of 40 reach 40, 90 and 140, and the third
        // starts a new line. An item longer than the limit still gets a line.
        if (m_lines.empty() || used > limit + SLACK) {
            m_lines.push_back({{&item, 1}});
            used = size;
        } else {
            m_lines.back().items = {m_lines.back().items.data(), &item + 1};
        }
    }
}

void FlexLayout::ResolveFlexibleLengths(std::span<Item> items) const {
    const float wanted = UsedMainSize(items);
    // Without a set length a row may shrink to the available width but never grows beyond its
    // items; a column keeps what its items want.
    const float room =
        std::isnan(m_inner[m_main]) ? std::fmin(wanted, m_main == 0 ? m_availableWidth : NAN) : m_inner[m_main];
    const bool grows = wanted < room;
    const auto weightOf = [&](const Item& item) {
        // Shrinking is weighted by size: bases of 90 and 30 in a room of 100, with equal shrink
        // factors, lose 15 and 5.
        return grows ? item.style->flexGrow : item.style->flexShrink * item.basis;
    };
    for (Item& item : items) {
        // Items of zero weight are frozen first, which keeps them out of the division by the sum
        // of weights.
        item.isFrozen = wanted == room || weightOf(item) == 0;
    }

    // Share the free room out, fix the items that this takes past a limit, and share again among the others.
    while (!std::ranges::all_of(items, &Item::isFrozen)) {
        float free = room - UsedMainSize(items);
        float weights = 0;
        for (const Item& item : items) {
            free += item.isFrozen ? 0 : item.size[m_main] - item.basis;
            weights += item.isFrozen ? 0 : weightOf(item);
        }
        const auto shareOf = [&](const Item& item) { return item.basis + free * weightOf(item) / weights; };
        float overshoot = 0;
        for (Item& item : items) {
            if (!item.isFrozen) {
                item.size[m_main] = item.limits.Clamp(m_main, shareOf(item));
                overshoot += item.size[m_main] - shareOf(item);
            }
        }
        for (Item& item : items) {
            // A round freezes the items clamped in the direction of the total overshoot, or all of
            // them when it is 0. With a room of 100 and two equally growing items of basis 20, the
            // first limited to 30, both are offered 50; the overshoot is -20, the first freezes at
            // 30 and the second then gets 70.
            item.isFrozen |= !std::isnormal(overshoot) || (item.size[m_main] - shareOf(item)) * overshoot > 0;
        }
    }
}

void FlexLayout::ResolveCrossSizes(Line& line) const {
    for (Item& item : line.items) {
        if (std::isnan(item.size[m_cross])) {
            item.size[m_cross] = item.limits.Clamp(m_cross, MeasureItem(item, m_cross));
        }
        line.crossSize = std::max(line.crossSize, item.size[m_cross] + item.margin.Total()[m_cross]);
    }
    if (m_style.flexWrap == WrapStyle::Nowrap && !std::isnan(m_inner[m_cross])) {
        line.crossSize = m_inner[m_cross];
    }
}

Vec2 FlexLayout::ContentSize() const {
    Vec2 size{0};
    for (const Line& line : m_lines) {
        size[m_main] = std::max(size[m_main], UsedMainSize(line.items));
        size[m_cross] += line.crossSize + (&line == m_lines.data() ? 0 : m_gap);
    }
    return size;
}

void FlexLayout::Place(Vec2 origin) {
    const float free = m_inner[m_cross] - ContentSize()[m_cross];
    float crossStart = free * LeadingShare(m_style.alignContent);
    for (Line& line : m_lines) {
        if (m_style.alignContent == AlignStyle::Stretch && free > 0) {
            // Lines of 20 and 30 with a gap of 10 in 100 leave 40, so they become 40 and 50.
            line.crossSize += free / static_cast<float>(m_lines.size());
        }
        PlaceLine(line, origin, crossStart);
        crossStart += line.crossSize + m_gap;
    }
}

void FlexLayout::PlaceLine(const Line& line, Vec2 origin, float crossStart) {
    const float free = m_inner[m_main] - UsedMainSize(line.items);
    float autoMarginCount = 0;
    for (const Item& item : line.items) {
        autoMarginCount += glm::dot(AutoMargins(*item.style, m_main), Vec2(1));
    }
    // Auto margins take all free room before justification sees any; when items overflow they stay
    // at 0.
    const float autoMargin = free > 0 && autoMarginCount > 0 ? free / autoMarginCount : 0;
    const bool isReversed =
        m_style.flexDirection == DirectionStyle::RowReverse || m_style.flexDirection == DirectionStyle::ColumnReverse;

    auto [pen, between] =
        Justify(m_style.justifyContent, autoMargin > 0 ? 0 : free, static_cast<float>(line.items.size()));
    for (Item& item : line.items) {
        const Vec2 margins =
            Vec2(item.margin.start[m_main], item.margin.end[m_main]) + AutoMargins(*item.style, m_main) * autoMargin;
        const float outerSize = margins.x + item.size[m_main] + margins.y;
        Vec2 position = origin + RelativeOffset(*item.style);
        // A reversed line is mirrored: with 100 inside and nothing before it, the first item of 30
        // starts at 70.
        position[m_main] += (isReversed ? m_inner[m_main] - pen - outerSize : pen) + margins.x;
        // Runs before the size is read below, because CrossOffset may stretch the item.
        position[m_cross] += crossStart + CrossOffset(item, line.crossSize);
        m_pass.Arrange(*item.element, {position.x, position.y, item.size.x, item.size.y}, m_inner.x);
        pen += outerSize + m_gap + between;
    }
}

float FlexLayout::CrossOffset(Item& item, float lineSize) const {
    const float room = lineSize - item.margin.Total()[m_cross];
    if (item.stretches) {
        item.size[m_cross] = item.limits.Clamp(m_cross, room);
    }
    const Vec2 autoMargins = AutoMargins(*item.style, m_cross);
    // Two auto margins centre the item; a single one at the start pushes it to the end.
    const float share = autoMargins == Vec2(0) ? LeadingShare(AlignmentOf(*item.style, m_style))
                                               : autoMargins.x / (autoMargins.x + autoMargins.y);
    return item.margin.start[m_cross] + (room - item.size[m_cross]) * share;
}

Vec2 FlexLayout::RelativeOffset(const ComputedStyle& style) const {
    const Vec2 forward = Length2(style.left, style.top).Resolve(m_inner);
    const Vec2 back = -Length2(style.right, style.bottom).Resolve(m_inner);
    return glm::mix(forward, glm::mix(back, Vec2(0), glm::isnan(back)), glm::isnan(forward));
}

} // namespace Tovemark::Engine
