/*
 * Builds a settings row from a checkbox and two wrapped, right-aligned labels. A change made on
 * the checkbox and one made through SetValue both leave through RaiseChange, so listeners need
 * only the row's OnChange.
 */
#include "game/ui/forms/FormCheckbox.h"

namespace Tovemark::Games::Brantlow::UI {

void FormCheckbox::Describe(Type<FormCheckbox>& type) {
    type.Base<FormElementBase>()
        .Property("description", &FormCheckbox::Description, &FormCheckbox::SetDescription)
        .Property("description-subtext", &FormCheckbox::DescriptionSubtext, &FormCheckbox::SetDescriptionSubtext);
}

FormCheckbox::FormCheckbox() : FormElement("form-checkbox") {
    m_refCheckbox->OnChange += Bind(this, &FormCheckbox::RaiseChange);

    const Ref<Element> wrapper = Content()->AddNew("DescriptionWrapper", "form-checkbox__description-wrapper");
    // The wrapper itself is not to be picked by the pointer.
    wrapper->SetPicking(PickingMode::Ignore);
    const auto addLabel = [&](std::string name, std::string_view className, int size) {
        const Ref<LocalizedLabel> label = wrapper->AddNew<LocalizedLabel>(std::move(name), className);
        label->SetTextAlignment(TextAnchor::MiddleRight);
        label->SetTextSize(size);
        label->SetWrapText(true);
        return label;
    };
    m_refDescription = addLabel("Description", "form-checkbox__description", 23);
    m_refDescriptionSubtext = addLabel("DescriptionSubtext", "form-checkbox__description-subtext", 18);
    // Matches the label's initial key, "Empty"; SetDescriptionSubtext shows the line once it gets
    // another key.
    m_refDescriptionSubtext->SetDisplayed(false);
    AddSelection(*Content(), "form-checkbox__selection");
}

void FormCheckbox::SetValue(bool value) {
    // Setting the value it already has raises nothing.
    if (value != Value()) {
        m_refCheckbox->SetIsChecked(value);
        RaiseChange(value);
    }
}

void FormCheckbox::SetDescriptionSubtext(std::string key) {
    // The comparison has to come before the move, which leaves the key unspecified.
    m_refDescriptionSubtext->SetDisplayed(key != EMPTY_KEY);
    m_refDescriptionSubtext->SetValue(std::move(key));
}

} // namespace Tovemark::Games::Brantlow::UI
