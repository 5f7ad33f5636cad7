/*
 * Keeps a settings row's focus in step between the input manager's registry, the row's control and
 * the visible frame. Focus and Blur update all three and then call the hook for derived rows. If
 * the registry's focus moves elsewhere without a Blur, OnFocusChanged makes up for it.
 */
#include "game/ui/forms/FormElementBase.h"

#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

void FormElementBase::Describe(Type<FormElementBase>& type) {
    type.Base<ElementBase>().Property("label", &FormElementBase::Label, &FormElementBase::SetLabel);
}

FormElementBase::FormElementBase(std::string classRoot) : ElementBase(std::move(classRoot), true, true, {}) {
    AddClass("form-element");
    m_refLabel = AddNew<LocalizedLabel>("Label", "form-element__label");
    m_refLabel->SetTextAlignment(TextAnchor::MiddleLeft);
    m_refLabel->SetWrapText(true);
    m_refContent = AddNew("Content", "form-element__content");
    FocusUnderPointer();
}

Ref<Selection> FormElementBase::AddSelection(Element& parent, std::string_view className) {
    m_refSelection = parent.AddNew<Selection>("Selection", className);
    m_refSelection->SetSelectionStyle(SelectionStyle::B3);
    return m_refSelection;
}

void FormElementBase::OnAttach() {
    m_whileAttached.Add(UIInputManager::OnFocusChanged, Bind(this, &FormElementBase::OnFocusChanged));
    // A row that was focused before it was attached hands the focus to its control now.
    if (m_control && IsFocused()) {
        m_control->TakeFocus();
    }
}

bool FormElementBase::IsFocused() const {
    // Focus on the control counts as focus on the row, so handing it on does not look like a loss.
    return UIInputManager::IsFocused(this) || UIInputManager::IsFocused(m_control);
}

void FormElementBase::Focus() {
    m_isFocused = true;
    UIInputManager::RegisterFocus(this);
    if (m_control) {
        m_control->TakeFocus();
    }
    ShowFocus();
    OnFocus();
}

void FormElementBase::Blur() {
    // Cleared first, so that a focus change reported during the steps below cannot enter Blur
    // again through OnFocusChanged.
    m_isFocused = false;
    UIInputManager::UnregisterFocus(this);
    if (m_control) {
        m_control->ReleaseFocus();
    }
    ShowFocus();
    OnBlur();
}

void FormElementBase::ShowFocus() {
    EnableClass("form-element--focused", IsFocused());
    // The frame is optional: only rows that called AddSelection have one.
    if (m_refSelection) {
        m_refSelection->SetIsFocused(IsFocused());
    }
}

void FormElementBase::OnFocusChanged(const Sender&, Ref<Element>) {
    // The flag remembers that this row took the focus; rows that never had it ignore the signal.
    if (m_isFocused && !IsFocused()) {
        Blur();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
