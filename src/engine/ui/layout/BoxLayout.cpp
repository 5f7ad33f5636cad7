/*
 * Answers two questions about an element: how large it would be, and where it and its contents go.
 * Measure and Arrange recurse through FlexLayout, which calls them back for its items, while
 * absolute children are placed by Arrange itself. Both remember their requests in the element's
 * LayoutState, so a repeated request stops there. Boxes that change are gathered in moved.
 */
#include "engine/ui/layout/BoxLayout.h"

#include "engine/ui/layout/AbsoluteLayout.h"
#include "engine/ui/layout/FlexLayout.h"

namespace Tovemark::Engine {
namespace {

Vec2 ResolveOrZero(Length2 lengths, float whole) {
    const Vec2 resolved = lengths.Resolve(Vec2(whole));
    return glm::mix(resolved, Vec2(0), glm::isnan(resolved));
}

} // namespace

Sides Sides::Margin(const ComputedStyle& style, float parentWidth) {
    return {ResolveOrZero({style.marginLeft, style.marginTop}, parentWidth),
            ResolveOrZero({style.marginRight, style.marginBottom}, parentWidth)};
}

Sides Sides::Padding(const ComputedStyle& style, float parentWidth) {
    return {ResolveOrZero({style.paddingLeft, style.paddingTop}, parentWidth),
            ResolveOrZero({style.paddingRight, style.paddingBottom}, parentWidth)};
}

SizeLimits::SizeLimits(const ComputedStyle& style, Vec2 parentSize)
    : preferred(Length2(style.width, style.height).Resolve(parentSize)),
      min(Length2(style.minWidth, style.minHeight).Resolve(parentSize)),
      max(Length2(style.maxWidth, style.maxHeight).Resolve(parentSize)) {
    const Vec2 padding = Sides::Padding(style, parentSize.x).Total();
    for (const int axis : {0, 1}) {
        // A box cannot be smaller than its padding: a width of 50 with 30 on each side becomes 60.
        // fmax passes over NaN, so an auto minimum becomes the padding.
        min[axis] = std::fmax(min[axis], padding[axis]);
        preferred[axis] = Clamp(axis, preferred[axis]);
    }
}

Vec2 BoxLayout::Measure(Element& element, const SizeRequest& request) {
    if (!glm::any(glm::isnan(request.known))) {
        return request.known;
    }
    LayoutState& state = element.m_layoutState;
    // The count keeps running past the array's size, so it is capped to give the entries in use.
    const std::span answers = std::span(state.answers).first(std::min(state.answerCount, state.answers.size()));
    if (const auto found = std::ranges::find(answers, request, &LayoutState::Answer::request); found != answers.end()) {
        return found->size;
    }

    ++workCount;
    const Vec2 padding = Sides::Padding(element.Resolved(), request.parentWidth).Total();
    const float width = (std::isnan(request.known.x) ? request.availableWidth : request.known.x) - padding.x;
    const Vec2 content = element.m_children.empty()
                             ? element.MeasureContent(width)
                             : FlexLayout(*this, element, request.known - padding, width).ContentSize();
    const Vec2 size = glm::mix(request.known, content + padding, glm::isnan(request.known));
    // The array is a ring: with six entries, the seventh answer replaces the first.
    state.answers[state.answerCount++ % state.answers.size()] = {request, size};
    return size;
}

void BoxLayout::Arrange(Element& element, Rect box, float parentWidth) {
    // Comes before the early return, because a box may move without changing size; the boxes
    // inside count from this one and stay right.
    SetBox(element, box);
    const SizeRequest request{.known = box.Size(), .parentWidth = parentWidth};
    if (std::exchange(element.m_layoutState.arrangedFor, request) == request) {
        return;
    }

    ++workCount;
    const Sides padding = Sides::Padding(element.Resolved(), parentWidth);
    const Vec2 inner = box.Size() - padding.Total();
    FlexLayout(*this, element, inner, inner.x).Place(padding.start);
    for (const std::shared_ptr<Element>& child : element.m_children) {
        if (child->Resolved().display == DisplayStyle::None) {
            Collapse(*child);
        } else if (child->Resolved().position == PositionStyle::Absolute) {
            // Offsets are resolved against the whole box, padding included, unlike those of items
            // in the flow.
            Arrange(*child, AbsoluteBox(*this, *child, element.Resolved(), box.Size(), padding), box.width);
        }
    }
}

void BoxLayout::Collapse(Element& element) {
    LayoutState& state = element.m_layoutState;
    // Stops at a subtree that is collapsed already.
    if (state.box != Rect{} || state.arrangedFor) {
        SetBox(element, {});
        // Otherwise showing the element again at its old size would skip its contents, whose boxes
        // are now empty.
        state.arrangedFor.reset();
        for (const std::shared_ptr<Element>& child : element.m_children) {
            Collapse(*child);
        }
    }
}

void BoxLayout::SetBox(Element& element, Rect box) {
    if (std::exchange(element.m_layoutState.box, box) != box) {
        moved.emplace_back(&element);
    }
}

} // namespace Tovemark::Engine
