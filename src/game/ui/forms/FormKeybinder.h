#pragma once

#include "engine/input/InputActionAsset.h"
#include "game/ui/controls/Key.h"
#include "game/ui/forms/FormElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// A row that shows the key of one input, and opens the settings' dialog to change it.
class FormKeybinder : public FormElement<std::string> {
public:
    /// Raised after OnChange whenever the dialog of any row closes; the text is empty when it was cancelled.
    static inline Signal<std::string> OnKeybindingChanged;

    static void Describe(Type<FormKeybinder>& type);

    FormKeybinder();

    ORM::InputType InputType() const { return m_refKey->InputType(); }
    /// Once the row has found its action this changes only the glyph.
    void SetInputType(ORM::InputType type) { m_refKey->SetInputType(type); }

    static Ref<InputActionAsset> InputActions();
    Ref<Engine::InputAction> InputAction() const { return m_inputAction; }
    /// None while there is no action.
    const Engine::InputBinding* InputBinding() const;
    std::string DisplayValue() const { return InputBinding() ? InputBinding()->DisplayString() : "-"; }
    std::string Value() const override { return InputType() == ORM::InputType::None ? "" : DisplayValue(); }
    /// Ignored: only the dialog changes a binding.
    void SetValue(std::string) override {}

    void UpdateText() { m_refMappingText->SetText(DisplayValue()); }

private:
    void OnInit() override;
    void OnAttach() override;

    void UpdateActionInfo();
    void OnSubmit();
    void OnValueChanged(const std::optional<std::string>& key);

    Ref<Engine::Label> m_refMappingText;
    Ref<Key> m_refKey;
    Ref<Engine::InputAction> m_inputAction;
    std::size_t m_bindingIndex = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
