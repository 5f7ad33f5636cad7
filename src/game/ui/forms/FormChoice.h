#pragma once

#include "game/ui/controls/Choice.h"
#include "game/ui/controls/Select.h"
#include "game/ui/forms/FormElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// What the two rows with a Choice share.
class FormChoiceBase : public FormElement<int> {
public:
    int Value() const override { return m_refChoice->Value(); }
    void SetValue(int value) override;

    template <NamedEnum M> M GetValue() const { return DefinedOrZero<M>(Value()); }
    /// Raises OnChange for any member of M, changed or not.
    template <NamedEnum M> void SetValue(M value) {
        if (IsDefined(value)) {
            m_refChoice->SetValue(value);
            RaiseChange(Value());
        }
    }

protected:
    FormChoiceBase();

    Ref<Choice> m_refChoice = AddControl<Choice>("ChoiceElement", "form-choice__choice");
};

/// A row with up to four options, given as text keys.
class FormChoice : public FormChoiceBase {
public:
    static void Describe(Type<FormChoice>& type);

    const std::string& Option(int index) const { return m_refChoice->Option(index); }
    void SetOption(int index, std::string key) { m_refChoice->SetOption(index, std::move(key)); }
};

/// A row whose options are the first four values of an enumeration.
class FormEnum : public FormChoiceBase {
public:
    static void Describe(Type<FormEnum>& type);

    /// Its short name; empty when there is none.
    std::string EnumType() const { return m_enumType ? m_enumType->Name() : ""; }
    /// By its full name: "Tovemark.Games.Brantlow.ORM.WindowResolution".
    void SetEnumType(const std::string& fullName);
    /// Ascending.
    std::vector<long long> Options() const;

private:
    const EnumInfo* m_enumType = nullptr;
};

/// A row that steps through an enumeration.
class FormSelect : public FormElement<int> {
public:
    static void Describe(Type<FormSelect>& type);

    FormSelect();

    int Value() const override { return m_refSelect->Value(); }
    void SetValue(int value) override;
    template <NamedEnum M> M GetValue() const { return m_refSelect->GetValue<M>(); }
    template <NamedEnum M> void SetValue(M value) { m_refSelect->SetValue(value); }

    /// By its short name.
    const std::string& EnumType() const { return m_refSelect->EnumType(); }
    void SetEnumType(std::string name) { m_refSelect->SetEnumType(std::move(name)); }
    std::span<const EnumInfo::Member> Options() const { return m_refSelect->Options(); }

private:
    Ref<Select> m_refSelect = AddControl<Select>("SelectElement", "form-select__select");
};

} // namespace Tovemark::Games::Brantlow::UI
