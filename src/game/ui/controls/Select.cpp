/*
 * Shows one value of an enumeration between its two neighbours. Clicks on the sides and the input
 * manager's navigation both end in OnNavigrate2D, which asks for focus, picks the neighbour and
 * passes it to Choose. Choose redraws and raises OnChange, while the int form of SetValue only
 * redraws. The focus of the whole control is that of the middle slot's frame.
 */
#include "game/ui/controls/Select.h"

#include "game/model/EnumDisplayHelper.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

const EnumInfo* FindDisplayableEnum(std::string_view name) {
    // Only these four can be shown, and a name that matches still has to be supported by
    // EnumDisplayHelper; otherwise the result is null.
    for (const EnumInfo* type : {&EnumInfoOf<Quality>(), &EnumInfoOf<WindowMode>(), &EnumInfoOf<WindowResolution>(),
                                 &EnumInfoOf<EffectMode>()}) {
        if (type->Name() == name && EnumDisplayHelper::IsSupportedEnum(*type)) {
            return type;
        }
    }
    return nullptr;
}

void Select::Describe(Type<Select>& type) {
    type.Base<ElementBase>()
        .Property("value", &Select::Value, [](Select& select, int value) { select.SetValue(value); })
        .Property("selection-style", &Select::SelectionStyle, &Select::SetSelectionStyle)
        .Property("enum-type", &Select::EnumType, &Select::SetEnumType);
}

Select::Select() : ElementBase("select", true, false, "Select") {
    TakeSide(PREVIOUS, "Prev", "TextPrev", Direction2D::Left);
    TakeSlot(CURRENT, "CenterContainer", "Text");
    TakeSide(NEXT, "Next", "TextNext", Direction2D::Right);
    // Has to follow the three slots, since it goes through every entry of m_refSelections.
    SetSelectionStyle(UI::SelectionStyle::B3);
    RegisterCallback<FocusEvent>(Bind(this, &Select::GainFocus));
    RegisterCallback<BlurEvent>(Bind(this, &Select::LooseFocus));
}

Element& Select::TakeSlot(Slot slot, std::string_view name, std::string_view labelName) {
    Element& root = *Part(name);
    m_refLabels.at(slot) = Part<Label>(labelName);
    // A frame already in the slot is reused; one is added only where there is none.
    m_refSelections.at(slot) = root.Find<Selection>() ? root.Find<Selection>() : root.AddNew<Selection>();
    return root;
}

void Select::TakeSide(Slot slot, std::string_view name, std::string_view labelName, Direction2D direction) {
    Element& side = TakeSlot(slot, name, labelName);
    // The lambdas hold their own Ref, so the frame under the pointer lights up without touching
    // the middle one, which stands for the control's focus.
    const Ref<Selection> selection = m_refSelections.at(slot);
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): an empty Ref throws, and a bound receiver is checked first.
    side.RegisterCallback<PointerEnterEvent>([selection] { selection->SetIsFocused(true); });
    side.RegisterCallback<PointerLeaveEvent>([selection] { selection->SetIsFocused(false); });
    side.RegisterCallback<ClickEvent>(Bind(this, [this, direction] { OnNavigrate2D(this, direction); }));
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
}

void Select::OnAttach() {
    m_whileAttached.Add(UIInputManager::OnNavigate2D, Bind(this, &Select::OnNavigrate2D));
}

void Select::SetValue(int value) {
    m_value = value;
    for (const Slot slot : {PREVIOUS, CURRENT, NEXT}) {
        // The slot's distance from CURRENT is the offset: for value 2 the slots ask for 1, 2 and
        // 3. At value 0 the left slot asks for -1, which no enumeration counting from 0 defines,
        // so its label becomes empty.
        const std::optional<int> option = OptionAt(value + slot - CURRENT);
        m_refLabels.at(slot)->SetText(option ? EnumDisplayHelper::ToDisplayString(*m_enumType, *option) : "");
    }
}

void Select::SetEnumType(std::string name) {
    m_enumTypeName = std::move(name);
    // An empty name leaves the previous enumeration and the labels as they are.
    if (m_enumTypeName.empty()) {
        return;
    }
    m_enumType = FindDisplayableEnum(m_enumTypeName);
    if (!m_enumType) {
        Log::Error("Select: Unsupported enum type '{0}'", m_enumTypeName);
    }
    // Redraws with the value kept so far, which may have been set before the enumeration was
    // known. After an unsupported name there are no options, so all three labels go empty.
    SetValue(m_value);
}

std::span<const EnumInfo::Member> Select::Options() const {
    return m_enumType ? m_enumType->Members() : std::span<const EnumInfo::Member>();
}

std::optional<int> Select::OptionAt(int value) const {
    const bool isDefined = std::ranges::find(Options(), value, &EnumInfo::Member::value) != Options().end();
    return isDefined ? std::optional(value) : std::nullopt;
}

void Select::SetSelectionStyle(UI::SelectionStyle style) {
    for (const Ref<Selection>& selection : m_refSelections) {
        selection->SetSelectionStyle(style);
    }
}

void Select::Choose(int value) {
    SetValue(value);
    OnChange.Raise(value);
}

void Select::OnNavigrate2D(const Sender&, Direction2D direction) {
    if (!IsFocused() || direction == Direction2D::Up || direction == Direction2D::Down) {
        return;
    }
    // At either end there is no neighbour, so nothing changes and no event is raised.
    if (const std::optional<int> option = direction == Direction2D::Left ? PreviousOption() : NextOption()) {
        Choose(*option);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
