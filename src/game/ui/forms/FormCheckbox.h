/*
 * Declares the checkbox row, which stores no value of its own: reads go to the checkbox, and
 * SetIsChecked goes through SetValue and so raises a change only when the value differs.
 */
#pragma once

#include "game/ui/controls/Checkbox.h"
#include "game/ui/forms/FormElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// A row with a checkbox, a description and, unless its key is "Empty", a line of small print.
class FormCheckbox : public FormElement<bool> {
public:
    static void Describe(Type<FormCheckbox>& type);

    FormCheckbox();

    bool Value() const override { return m_refCheckbox->IsChecked(); }
    void SetValue(bool value) override;
    bool IsChecked() const { return Value(); }
    void SetIsChecked(bool checked) { SetValue(checked); }
    bool IsBlocked() const { return m_refCheckbox->IsBlocked(); }
    void SetIsBlocked(bool blocked) { m_refCheckbox->SetIsBlocked(blocked); }

    const std::string& Description() const { return m_refDescription->Value(); }
    void SetDescription(std::string key) { m_refDescription->SetValue(std::move(key)); }
    const std::string& DescriptionSubtext() const { return m_refDescriptionSubtext->Value(); }
    void SetDescriptionSubtext(std::string key);

private:
    // Made by an initializer, after the base constructor has created the content element and
    // before this constructor's body, which needs the checkbox for its subscription and adds the
    // description after it.
    Ref<Checkbox> m_refCheckbox = AddControl<Checkbox>("CheckboxElement", "form-checkbox__checkbox");
    Ref<LocalizedLabel> m_refDescription;
    Ref<LocalizedLabel> m_refDescriptionSubtext;
};

} // namespace Tovemark::Games::Brantlow::UI
