#pragma once

#include "game/ui/UIAbsolutePosition.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// The picture button. While focused it shows its hover picture or, without one, grows. Its handlers run at once.
class ImageButton : public ButtonBase {
public:
    /// Raised after the handlers of any picture button, which is the sender.
    static inline Signal<ORM::InputType> OnButtonPressed;

    static void Describe(Type<ImageButton>& type);

    ImageButton() : ButtonBase("imgbtn", "ImageButton") {}

    // Names of sprites of the general sheet; an empty one, or "Empty", is no picture.
    const std::string& ImageName() const { return m_imageName; }
    void SetImageName(std::string name) { ChangeFace(m_imageName, std::move(name)); }
    const std::string& HoverImageName() const { return m_hoverImageName; }
    void SetHoverImageName(std::string name) { ChangeFace(m_hoverImageName, std::move(name)); }
    bool UseHoverImage() const { return !m_hoverImageName.empty() && m_hoverImageName != m_imageName; }
    bool Flip() const { return m_flip; }
    void SetFlip(bool flip) { ChangeFace(m_flip, flip); }
    /// The picture's margins, across and down.
    Vec2 Padding() const { return m_padding; }
    void SetPadding(Vec2 padding) { ChangeFace(m_padding, padding); }
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide);

    // An input whose glyph is not shown does not press it either. Touch counts as keyboard.
    bool ShowKeyInControllerMode() const { return m_showKeyInControllerMode; }
    void SetShowKeyInControllerMode(bool show);
    bool ShowKeyInKeyboardMode() const { return m_showKeyInKeyboardMode; }
    void SetShowKeyInKeyboardMode(bool show);
    AbsolutePositionCorner KeyAnchor() const { return m_keyPosition.Anchor(); }
    void SetKeyAnchor(AbsolutePositionCorner corner);
    Vec2 KeyOffset() const { return m_keyPosition.Offset(); }
    void SetKeyOffset(Vec2 offset);

    bool IsSelected() const { return m_isSelected; }
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    bool IsFocused() const;
    void Focus() { SetFocused(true); }
    void Blur() override { SetFocused(false); }

protected:
    void OnInit() override;
    void OnAttach() override;

private:
    void UpdateKey() override;
    bool CanBePressed(bool byPointer) const override { return byPointer || ShowsKeyInCurrentMode(); }
    void Press() override;

    template <class T> void ChangeFace(T& field, T value) {
        field = std::move(value);
        UpdateBackground();
    }
    void UpdateBackground();
    void SetFocused(bool focused);
    void SetSelected(bool selected);
    bool ShowsKeyInCurrentMode() const;
    Vec2 GetCurrentBaseScale() const;

    std::string m_imageName = "Button_A1";
    std::string m_hoverImageName;
    UIAbsolutePosition m_keyPosition{AbsolutePositionCorner::TopRight, -1, 3};
    Vec2 m_padding{0};
    bool m_flip = false;
    bool m_hideSelection = false;
    bool m_showKeyInControllerMode = true;
    bool m_showKeyInKeyboardMode = true;
};

} // namespace Tovemark::Games::Brantlow::UI
