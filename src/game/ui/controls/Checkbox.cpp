/*
 * Flips a checked state on a pointer release or on Submit, both by way of Click, and then reports
 * the new value. SetIsChecked alone changes the state and the checkmark without raising the event.
 */
#include "game/ui/controls/Checkbox.h"

#include "game/ui/StyleHelper.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

void Checkbox::Describe(Type<Checkbox>& type) {
    type.Base<ElementBase>()
        .Property("is-checked", &Checkbox::IsChecked, &Checkbox::SetIsChecked)
        .Field("is-blocked", &Checkbox::m_isBlocked);
}

Checkbox::Checkbox() : ElementBase("checkbox", true, false, "Checkbox") {
    SetIsChecked(false);
    FocusUnderPointer();
    RegisterCallback<PointerUpEvent>(Bind(this, &Checkbox::Click));
    // The background shows the focus and not the checked state, so it is redrawn on these two
    // events.
    RegisterCallback<FocusEvent>(Bind(this, &Checkbox::UpdateBackground));
    RegisterCallback<BlurEvent>(Bind(this, &Checkbox::UpdateBackground));
}

void Checkbox::OnAttach() {
    m_whileAttached.Add(UIInputManager::OnPressed, Bind(this, &Checkbox::OnPressed));
}

void Checkbox::Click() {
    if (!m_isBlocked) {
        SetIsChecked(!m_isChecked);
        // Raised after the flip, so handlers get the new value: a checked box reports false.
        OnChange.Raise(m_isChecked);
    }
}

void Checkbox::OnPressed(const Sender&, InputType type) {
    // The signal reaches every attached checkbox, so the focus decides which one answers.
    if (type == InputType::Submit && HasFocus()) {
        Click();
    }
}

void Checkbox::UpdateBackground() {
    m_refBackground->SetStyle(Style::BackgroundImage,
                              UiSprite(HasFocus() ? "Settings_Checkedbox_Selected" : "Settings_Checkedbox"));
}

} // namespace Tovemark::Games::Brantlow::UI
