/*
 * Turns the part of the screen that is free of obstructions into paddings on the element.
 * UpdateGeometry works out all four sides anew on each call, from the current area, the mode and
 * the minimums, so it can run at any time and in any order with the setters.
 */
#include "game/ui/SafeArea.h"

#include "engine/os/Window.h"
#include "engine/ui/ScreenInput.h"
#include "engine/ui/UiPanel.h"

namespace Tovemark::Games::Brantlow::UI {

void SafeArea::Describe(Type<SafeArea>& type) {
    type.Base<Element>()
        .Property("mode", &SafeArea::Mode, &SafeArea::SetMode)
        .Property("top-min", &SafeArea::TopMin, &SafeArea::SetTopMin)
        .Property("bottom-min", &SafeArea::BottomMin, &SafeArea::SetBottomMin)
        .Property("left-min", &SafeArea::LeftMin, &SafeArea::SetLeftMin)
        .Property("right-min", &SafeArea::RightMin, &SafeArea::SetRightMin);
}

void SafeArea::UpdateGeometry() {
    // Setters also come here while the element is in no panel. Their values stay in the fields and
    // take effect at the next update that finds one.
    if (!GetPanel()) {
        return;
    }
    const Rect area = ScreenInput::SafeArea();
    const Vec2 leftBottom = UiPanel::ScreenToPanel(area.Min());
    // The distance from the area's far corner to the window's: a window 1000 by 2000 whose area
    // ends at (1000, 1900) leaves 0 on the right and 100 at the top, before conversion.
    const Vec2 rightTop = UiPanel::ScreenToPanel(Vec2(Window::Size()) - area.Max());
    const auto pad = [&](StyleKey<Length> key, SafeAreaMode side, float inset, float least) {
        // A side that the mode leaves out is set to 0, not skipped, so that a change of mode
        // clears its old padding. The larger value wins: an inset of 30 with a minimum of 40 gives
        // 40.
        SetStyle(key, m_mode == side || m_mode == SafeAreaMode::All ? std::max(inset, least) : 0);
    };
    pad(Style::PaddingLeft, SafeAreaMode::Left, leftBottom.x, m_leftMin);
    pad(Style::PaddingTop, SafeAreaMode::Top, rightTop.y, m_topMin);
    pad(Style::PaddingRight, SafeAreaMode::Right, rightTop.x, m_rightMin);
    pad(Style::PaddingBottom, SafeAreaMode::Bottom, leftBottom.y, m_bottomMin);
}

} // namespace Tovemark::Games::Brantlow::UI
