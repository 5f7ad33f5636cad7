#pragma once

#include "game/foundation/Signal.h"
#include "game/ui/controls/Key.h"
#include "game/ui/controls/Selection.h"

namespace Tovemark::Games::Brantlow::UI {

/// What the text button and the picture button share: their parts, their place in the focus registry, the debounce
/// and the squash of a press.
///
/// A button whose glyph shows without the focus is a hot key. It hears its input even while it is hidden, so a screen
/// has to filter the presses itself.
class ButtonBase : public ElementBase {
public:
    Event<> OnPress;

    ORM::InputType InputType() const { return m_inputType; }
    void SetInputType(ORM::InputType type);
    bool ShowKeyOnlyOnFocus() const { return m_showKeyOnlyOnFocus; }
    void SetShowKeyOnlyOnFocus(bool onlyOnFocus);
    UI::SelectionStyle SelectionStyle() const { return m_refSelection->SelectionStyle(); }
    void SetSelectionStyle(UI::SelectionStyle style) { m_refSelection->SetSelectionStyle(style); }

    /// A press by the pointer or by code. It needs no focus and has no debounce.
    virtual void Click();
    virtual void OnPressed(const Sender& sender, ORM::InputType type);

protected:
    ButtonBase(std::string classRoot, std::string_view elementName);

    void OnAttach() override;
    void OnDetach() override { m_animation.Pause(); }

    virtual void Blur() = 0;
    virtual void UpdateKey() = 0;
    /// Whether its input, or the pointer, may press it now.
    virtual bool CanBePressed(bool byPointer) const = 0;
    virtual void Press() = 0;

    static bool IsTouchMode();
    /// Takes the registry's focus or gives it up.
    void SetRegistered(bool focused);
    /// From the resting scale to the pressed one and back, in a tenth of a second of real time.
    void PlayClickAnimation(Vec2 resting, Vec2 pressed);

    Ref<Element> m_refBackground = Part("Background");
    Ref<Selection> m_refSelection = Part<Selection>("Selection");
    Ref<Key> m_refKey = Part<Key>("Key");
    bool m_isFocused = false;
    bool m_isSelected = false;

private:
    void OnFocusChanged(const Sender&, Ref<Element> focused);

    ScheduledItem m_animation;
    ORM::InputType m_inputType = ORM::InputType::Submit;
    bool m_showKeyOnlyOnFocus = false;
    /// In game time, which stands still in the pause menu.
    std::optional<double> m_lastPressed;
};

} // namespace Tovemark::Games::Brantlow::UI
