/*
 * Sets up the arrow button and lets its direction choose the style class, mirroring, shoulder
 * button and key corner. Clicks and input presses reach the base button only while the arrow is
 * visible.
 */
#include "game/journal/parts/JournalPageFlip.h"

#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {

JournalPageFlip::JournalPageFlip() {
    AddClass("journal-pageflip");
    SetShowKeyInKeyboardMode(false);
    SetShowKeyInControllerMode(true);
    SetImageName("Pageflip_R");
    // Same picture as at rest; hovering shows through the scale instead.
    SetHoverImageName("Pageflip_R");
    RegisterCallback<PointerEnterEvent>(Callback([this] { SetStyle(Style::Scale, StyleHelper::Scale1_05); }));
    RegisterCallback<PointerLeaveEvent>(Callback([this] { SetStyle(Style::Scale, StyleHelper::Scale1); }));
}

void JournalPageFlip::SetDirection(Direction1D direction) {
    // The direction starts as None, so the first Left or Right gets through.
    if (std::exchange(m_direction, direction) == direction) {
        return;
    }
    // Anything but Left, None included, is set up as a right arrow.
    const bool isLeft = direction == Direction1D::Left;
    EnableClass("journal-pageflip--left", isLeft);
    EnableClass("journal-pageflip--right", !isLeft);
    SetFlip(isLeft);
    SetInputType(isLeft ? InputType::ShoulderL : InputType::ShoulderR);
    SetKeyAnchor(isLeft ? AbsolutePositionCorner::TopLeft : AbsolutePositionCorner::TopRight);
    SetKeyOffset({-53, 3});
}

void JournalPageFlip::Click() {
    if (IsVisible()) {
        ImageButton::Click();
    }
}

void JournalPageFlip::OnPressed(const Sender& sender, ORM::InputType type) {
    if (IsVisible()) {
        ImageButton::OnPressed(sender, type);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
