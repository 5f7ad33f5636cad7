#pragma once

#include "game/foundation/Signal.h"
#include "game/model/InputType.h"
#include "game/ui/ElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// On or off. It answers the pointer and, while it has the toolkit's focus, Submit.
class Checkbox : public ElementBase {
public:
    static void Describe(Type<Checkbox>& type);

    Checkbox();

    /// Raised only for what the player does.
    Event<bool> OnChange;

    bool IsChecked() const { return m_isChecked; }
    void SetIsChecked(bool checked) { m_refCheckmark->SetDisplayed(m_isChecked = checked); }
    /// A blocked one ignores the player.
    bool IsBlocked() const { return m_isBlocked; }
    void SetIsBlocked(bool blocked) { m_isBlocked = blocked; }
    bool IsFocused() const { return HasFocus(); }
    bool CanTakeFocus() const override { return true; }

    void Click();

private:
    void OnAttach() override;
    void OnPressed(const Sender&, InputType type);
    void UpdateBackground();

    Ref<Element> m_refBackground = Part("Background");
    Ref<Element> m_refCheckmark = Part("Checkmark");
    bool m_isChecked = false;
    bool m_isBlocked = false;
};

} // namespace Tovemark::Games::Brantlow::UI
