#pragma once

#include "engine/os/Window.h"
#include "engine/ui/UiPanel.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

/// From screen points, in pixels from the bottom left. A missing or detached element gives (0, 0).
struct UIResolutionHelper {
    static Vec2 ScreenToPanel(const Element* element, Vec2 inputPoint) {
        const Vec2 fromTop{inputPoint.x, static_cast<float>(Window::Size().y) - inputPoint.y};
        return element && element->GetPanel() ? UiPanel::ScreenToPanel(fromTop) : Vec2(0);
    }

    /// Into the element's local coordinates.
    static Vec2 ChangeCoordinatesTo(const Element* element, Vec2 screenPoint) {
        return element && element->GetPanel() ? element->PanelToLocal(ScreenToPanel(element, screenPoint)) : Vec2(0);
    }

    static Vec2 ScreenToPanelSpaceFunction(Vec2 screenPoint) { return screenPoint; }
};

} // namespace Tovemark::Games::Brantlow::UI
