#pragma once

#include "game/foundation/Signal.h"
#include "game/ui/Focusable.h"
#include "game/ui/controls/LocalizedLabel.h"
#include "game/ui/controls/Selection.h"

namespace Tovemark::Games::Brantlow::UI {

/// A row of the settings: a label, and beside it a control. Rows are made in code and styled by the document that
/// holds them. A row has the registry's focus, and the class "form-element--focused", and hands the toolkit's focus
/// on to its control.
class FormElementBase : public ElementBase, public IFocusable {
public:
    static void Describe(Type<FormElementBase>& type);

    Ref<Element> Content() const { return m_refContent; }
    LocalizedString LabelText() const { return {Label(), m_refLabel->Table()}; }
    /// The label's key.
    const std::string& Label() const { return m_refLabel->Value(); }
    void SetLabel(std::string key) { m_refLabel->SetValue(std::move(key)); }

    bool IsFocused() const override;
    void Focus() override;
    void Blur() override;

protected:
    explicit FormElementBase(std::string classRoot);

    void OnAttach() override;
    virtual void OnFocus() {}
    virtual void OnBlur() {}

    /// Adds the control that the row hands its focus on to.
    template <class T> Ref<T> AddControl(std::string name, std::string_view className) {
        const Ref<T> control = m_refContent->AddNew<T>(std::move(name), className);
        m_control = control;
        return control;
    }
    /// Adds the frame that follows the row's focus.
    Ref<Selection> AddSelection(Element& parent, std::string_view className);

private:
    void ShowFocus();
    void OnFocusChanged(const Sender&, Ref<Element>);

    Ref<LocalizedLabel> m_refLabel;
    Ref<Element> m_refContent;
    Ref<Element> m_control;
    Ref<Selection> m_refSelection;
    bool m_isFocused = false;
};

/// A row with a value.
template <class T> class FormElement : public FormElementBase {
public:
    /// Raised when the player changes the value, and when code does.
    Signal<T> OnChange;

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

protected:
    using FormElementBase::FormElementBase;

    void RaiseChange(T value) { OnChange.Invoke(this, std::move(value)); }
};

} // namespace Tovemark::Games::Brantlow::UI
