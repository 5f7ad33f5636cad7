/*
 * Draws a picture button from its focus, its sprite names and the current input mode. Focus and
 * Blur run through SetFocused, which updates the registry and then the glyph, picture, scale and
 * frame; most setters redraw just the part they touch. The same test that hides the glyph in an
 * input mode also refuses the input there, so what shows and what works stay together. A press
 * starts the squash and then runs the handlers in the same call.
 */
#include "game/ui/controls/ImageButton.h"

#include "game/platform/input/ControllerManager.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UIInputManager.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

void ImageButton::Describe(Type<ImageButton>& type) {
    using Self = ImageButton;
    type.Base<ElementBase>()
        .Property("image-name", &Self::ImageName, &Self::SetImageName)
        .Property("hover-image-name", &Self::HoverImageName, &Self::SetHoverImageName)
        .Property("flip", &Self::Flip, &Self::SetFlip)
        .Property("selection-style", &Self::SelectionStyle, &Self::SetSelectionStyle)
        .Property("hide-selection", &Self::HideSelection, &Self::SetHideSelection)
        .Property("input-type", &Self::InputType, &Self::SetInputType)
        .Property("key-anchor", &Self::KeyAnchor, &Self::SetKeyAnchor)
        .Property("key-offset", &Self::KeyOffset, &Self::SetKeyOffset)
        .Property("show-key-only-on-focus", &Self::ShowKeyOnlyOnFocus, &Self::SetShowKeyOnlyOnFocus)
        .Property("show-key-in-controller-mode", &Self::ShowKeyInControllerMode, &Self::SetShowKeyInControllerMode)
        .Property("show-key-in-keyboard-mode", &Self::ShowKeyInKeyboardMode, &Self::SetShowKeyInKeyboardMode)
        .Property("padding", &Self::Padding, &Self::SetPadding);
}

void ImageButton::SetHideSelection(bool hide) {
    m_hideSelection = hide;
    m_refSelection->SetDisplayed(!hide);
}

void ImageButton::SetShowKeyInControllerMode(bool show) {
    m_showKeyInControllerMode = show;
    UpdateKey();
}

void ImageButton::SetShowKeyInKeyboardMode(bool show) {
    m_showKeyInKeyboardMode = show;
    UpdateKey();
}

void ImageButton::SetKeyAnchor(AbsolutePositionCorner corner) {
    m_keyPosition.ChangeAnchor(corner);
    UpdateKey();
}

void ImageButton::SetKeyOffset(Vec2 offset) {
    m_keyPosition.SetOffset(offset);
    UpdateKey();
}

bool ImageButton::IsFocused() const {
    return UIInputManager::IsFocused(this);
}

// Gives the glyph, picture, scale and frame their first state.
void ImageButton::OnInit() {
    Blur();
}

void ImageButton::OnAttach() {
    ButtonBase::OnAttach();
    // Whether the glyph shows depends on the input mode, so a change of device has to redraw it.
    m_whileAttached.Add(ControllerManager::OnInputModeChanged, BindIgnoringArguments(this, &ImageButton::UpdateKey));
}

void ImageButton::SetFocused(bool focused) {
    // Comes first, as the picture and the scale below ask the registry for the focus.
    SetRegistered(focused);
    UpdateKey();
    // Gaining the focus by touch keeps the picture; losing it redraws in every mode, so a hover
    // picture can't linger after a switch to touch.
    if (!focused || !IsTouchMode()) {
        UpdateBackground();
    }
    SetStyle(Style::Scale, GetCurrentBaseScale());
    m_refSelection->SetIsFocused(focused && !m_hideSelection && !IsTouchMode());
}

void ImageButton::SetSelected(bool selected) {
    m_isSelected = selected;
    m_refSelection->SetIsSelected(selected && !m_hideSelection);
}

bool ImageButton::ShowsKeyInCurrentMode() const {
    const bool isPad = ToInputDeviceType(ControllerManager::InputMode()) == InputDeviceType::Gamepad;
    return isPad ? m_showKeyInControllerMode : m_showKeyInKeyboardMode;
}

// Growth stands in for a hover picture, so a button has one or the other. It is also the scale to
// which the squash returns.
Vec2 ImageButton::GetCurrentBaseScale() const {
    return IsFocused() && !UseHoverImage() && !IsTouchMode() ? StyleHelper::Scale1_1 : StyleHelper::Scale1;
}

void ImageButton::Press() {
    PlayClickAnimation(GetCurrentBaseScale(), Vec2(0.6f));
    OnPress.Raise();
    OnButtonPressed.Invoke(this, InputType());
}

void ImageButton::UpdateKey() {
    // Both conditions must hold: a focused button still hides its glyph in a mode where it is
    // switched off.
    m_refKey->SetDisplayed((!ShowKeyOnlyOnFocus() || m_isFocused) && ShowsKeyInCurrentMode());
    m_keyPosition.Apply(*m_refKey);
    m_refKey->SetAllignLeft(m_keyPosition.IsLeft());
}

void ImageButton::UpdateBackground() {
    // With "Empty" as hover name the focus clears the picture, since that name counts as a hover
    // image but names no sprite.
    const std::string& name = UseHoverImage() && IsFocused() ? m_hoverImageName : m_imageName;
    if (name.empty() || name == EMPTY_KEY) {
        m_refBackground->ClearStyle(Style::BackgroundImage);
    } else {
        m_refBackground->SetStyle(Style::BackgroundImage, UiSprite(name));
    }
    // Zero writes nothing, so the margins already in force stay.
    if (m_padding != Vec2(0)) {
        m_refBackground->SetStyle(Style::MarginLeft, m_padding.x);
        m_refBackground->SetStyle(Style::MarginRight, m_padding.x);
        m_refBackground->SetStyle(Style::MarginTop, m_padding.y);
        m_refBackground->SetStyle(Style::MarginBottom, m_padding.y);
    }
    // The mirroring goes on the background, because the focus and the squash write the button's
    // own scale.
    m_refBackground->SetStyle(Style::Scale, m_flip ? StyleHelper::ScaleFlipX : StyleHelper::Scale1);
}

} // namespace Tovemark::Games::Brantlow::UI
