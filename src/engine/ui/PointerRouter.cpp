/*
 * Picks at a pointer's position are turned into hover, press, drag and click events for the
 * elements they hit. Press and Release pick at the position MoveTo stored, so MoveTo has to come
 * first. The pressed element is kept until Release derives the click from it, or Leave drops it
 * without a click.
 */
#include "engine/ui/PointerRouter.h"

#include <ranges>

namespace Tovemark::Engine {

// A pressed or hit element may have left the panel since it was picked, through an earlier handler
// for instance, so the panel is checked at each send.
template <class E> void PointerRouter::Send(Element* target) const {
    if (target && target->GetPanel() == m_panel) {
        E event;
        event.position = m_position;
        target->SendEvent(event);
    }
}

void PointerRouter::MoveTo(Vec2 point) {
    const bool moved = std::exchange(m_position, point) != point;
    Hover(m_panel->Pick(point));
    if (moved) {
        Send<PointerDragEvent>(m_pressed);
    }
}

void PointerRouter::Press() {
    m_pressed = m_panel->Pick(m_position);
    Ref<Element> focusable = m_pressed;
    while (focusable && !focusable->CanTakeFocus()) {
        focusable = focusable->Parent();
    }
    if (focusable) {
        focusable->TakeFocus();
    }
    Send<PointerDownEvent>(m_pressed);
}

void PointerRouter::Release() {
    const Ref<Element> hit = m_panel->Pick(m_position);
    Ref<Element> clicked = std::exchange(m_pressed, nullptr);
    // Climbs until the hit lies within the candidate: pressed on a button's icon and released on
    // its text, the button gets the click. Without a hit the climb ends at null and Send drops the
    // click.
    while (clicked && !(hit && hit->IsWithin(*clicked))) {
        clicked = clicked->Parent();
    }
    Send<PointerUpEvent>(hit);
    Send<ClickEvent>(clicked);
}

void PointerRouter::Leave() {
    m_pressed = nullptr;
    Hover(nullptr);
}

void PointerRouter::Hover(Element* innermost) {
    if (m_hovered.empty() ? !innermost : innermost && m_hovered.front() == innermost) {
        return;
    }
    std::vector<Ref<Element>> chain;
    for (Element* element = innermost; element; element = element->m_parent) {
        chain.emplace_back(element);
    }
    // Replaced before any event goes out, so handlers already see the new state.
    const std::vector<Ref<Element>> former = std::exchange(m_hovered, chain);
    for (Element* element : former) {
        // Shared ancestors hear nothing: going from A > B to A > C, only B leaves and only C
        // enters. Leaves run from the inside out, enters from the outside in.
        if (element && std::ranges::find(chain, element, &Ref<Element>::Get) == chain.end()) {
            --element->m_hoverCount;
            element->OnHoverOrFocusChanged();
            element->SendEvent(PointerLeaveEvent());
        }
    }
    std::ranges::reverse(chain);
    for (Element* element : chain) {
        if (std::ranges::find(former, element, &Ref<Element>::Get) == former.end()) {
            // A count rather than a flag, since several pointers can be over one element.
            ++element->m_hoverCount;
            element->OnHoverOrFocusChanged();
            element->SendEvent(PointerEnterEvent());
        }
    }
}

} // namespace Tovemark::Engine
