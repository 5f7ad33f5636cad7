/*
 * Rows that offer a set of options and forward their control's changes as their own. FormEnum
 * translates an enumeration into option texts for a Choice, while FormSelect leaves that work to
 * its Select. In both families the int setter ignores an equal value and raises OnChange for a new
 * one.
 */
#include "game/ui/forms/FormChoice.h"

#include "game/model/EnumDisplayHelper.h"

namespace Tovemark::Games::Brantlow::UI {

FormChoiceBase::FormChoiceBase() : FormElement("form-choice") {
    m_refChoice->OnChange += Bind(this, &FormChoiceBase::RaiseChange);
}

void FormChoiceBase::SetValue(int value) {
    if (value != Value()) {
        m_refChoice->SetValue(value);
        RaiseChange(value);
    }
}

void FormChoice::Describe(Type<FormChoice>& type) {
    type.Base<FormElementBase>();
    Choice::DescribeOptions(type);
}

void FormEnum::Describe(Type<FormEnum>& type) {
    type.Base<FormElementBase>().Property("enum-type", &FormEnum::EnumType, &FormEnum::SetEnumType);
}

void FormEnum::SetEnumType(const std::string& fullName) {
    constexpr std::string_view NAMESPACE = "Tovemark.Games.Brantlow.ORM.";
    if (fullName.empty()) {
        return;
    }
    // The prefix is cut off before the lookup: "Tovemark.Games.Brantlow.ORM.WindowResolution"
    // looks for "WindowResolution". A name without it counts as unsupported.
    m_enumType = fullName.starts_with(NAMESPACE) ? FindDisplayableEnum(fullName.substr(NAMESPACE.size())) : nullptr;
    if (!m_enumType) {
        Log::Error("FormEnum: Unsupported enum type '{0}'", fullName);
    }
    const std::vector<long long> options = Options();
    // Every slot is written, so no text of an earlier enumeration remains: with three members,
    // slots 0 to 2 get texts and the rest "Empty". Without an enumeration the list is empty and
    // the null pointer is not followed.
    for (int i = 0; i < Choice::OPTION_COUNT; ++i) {
        m_refChoice->SetOption(i, i < std::ssize(options) ? EnumDisplayHelper::ToDisplayString(*m_enumType, options[i])
                                                          : std::string(EMPTY_KEY));
    }
}

std::vector<long long> FormEnum::Options() const {
    std::vector<long long> values;
    if (m_enumType) {
        std::ranges::transform(m_enumType->Members(), std::back_inserter(values), &EnumInfo::Member::value);
    }
    // Slots are filled by ascending value, whatever the order of declaration.
    std::ranges::sort(values);
    return values;
}

void FormSelect::Describe(Type<FormSelect>& type) {
    type.Base<FormElementBase>().Property("enum-type", &FormSelect::EnumType, &FormSelect::SetEnumType);
}

FormSelect::FormSelect() : FormElement("form-select") {
    m_refSelect->OnChange += Bind(this, &FormSelect::RaiseChange);
}

void FormSelect::SetValue(int value) {
    if (value != Value()) {
        m_refSelect->SetValue(value);
        // The int form of Select::SetValue raises nothing, so the row has to report the change
        // itself.
        RaiseChange(value);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
