#pragma once

#include "engine/ui/controls/Label.h"
#include "game/foundation/Signal.h"
#include "game/model/Direction.h"
#include "game/ui/controls/Selection.h"

namespace Tovemark::Games::Brantlow::UI {

/// The enumeration of that short name, if a settings row can show it.
const EnumInfo* FindDisplayableEnum(std::string_view name);

/// The member of M with that value, or else M's zero.
template <NamedEnum M> M DefinedOrZero(int value) {
    return ParseEnum<M>(EnumInfoOf<M>().NameOf(value)).value_or(M());
}

template <NamedEnum M> bool IsDefined(M value) {
    return ParseEnum<M>(EnumName(value)).has_value();
}

/// Steps through an enumeration whose values count up from 0, showing the one before and the one after. It stops at
/// both ends, and takes Left, Right and clicks on its sides while it has the toolkit's focus.
class Select : public ElementBase {
public:
    static void Describe(Type<Select>& type);

    Select();

    Event<int> OnChange;

    int Value() const { return m_value; }
    /// This form raises nothing.
    void SetValue(int value);
    template <NamedEnum M> M GetValue() const { return DefinedOrZero<M>(m_value); }
    template <NamedEnum M> void SetValue(M value) {
        if (IsDefined(value)) {
            Choose(static_cast<int>(value));
        }
    }

    const std::string& EnumType() const { return m_enumTypeName; }
    void SetEnumType(std::string name);
    std::span<const EnumInfo::Member> Options() const;
    std::optional<int> PreviousOption() const { return OptionAt(m_value - 1); }
    std::optional<int> CurrentOption() const { return OptionAt(m_value); }
    std::optional<int> NextOption() const { return OptionAt(m_value + 1); }

    UI::SelectionStyle SelectionStyle() const { return m_refSelections[CURRENT]->SelectionStyle(); }
    void SetSelectionStyle(UI::SelectionStyle style);

    bool CanTakeFocus() const override { return true; }
    bool IsFocused() const { return m_refSelections[CURRENT]->IsFocused(); }
    void GainFocus() { m_refSelections[CURRENT]->SetIsFocused(true); }
    void LooseFocus() { m_refSelections[CURRENT]->SetIsFocused(false); }

private:
    enum Slot { PREVIOUS, CURRENT, NEXT, SLOT_COUNT };

    void OnAttach() override;
    Element& TakeSlot(Slot slot, std::string_view name, std::string_view labelName);
    void TakeSide(Slot slot, std::string_view name, std::string_view labelName, Direction2D direction);
    std::optional<int> OptionAt(int value) const;
    void Choose(int value);
    void OnNavigrate2D(const Sender&, Direction2D direction);

    std::array<Ref<Selection>, SLOT_COUNT> m_refSelections;
    std::array<Ref<Label>, SLOT_COUNT> m_refLabels;
    std::string m_enumTypeName;
    const EnumInfo* m_enumType = nullptr;
    int m_value = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
