#pragma once

#include "engine/ui/UiPanel.h"

namespace Tovemark::Engine {

/// Turns what one pointer, the mouse or a finger, does on a panel into events on its elements.
class PointerRouter {
public:
    explicit PointerRouter(UiPanel& panel) : m_panel(&panel) {}

    void MoveTo(Vec2 point);
    /// Focuses the nearest element at or above the one it hits that can take the focus.
    void Press();
    void Release();
    /// The pointer is gone: a lifted finger, or a mouse that is not in use.
    void Leave();

    bool IsOverElement() const { return !m_hovered.empty(); }

private:
    void Hover(Element* innermost);
    template <class E> void Send(Element* target) const;

    UiPanel* m_panel;
    Vec2 m_position{0};
    /// Innermost first.
    std::vector<Ref<Element>> m_hovered;
    Ref<Element> m_pressed;
};

} // namespace Tovemark::Engine
