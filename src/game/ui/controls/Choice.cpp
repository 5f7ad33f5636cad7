/*
 * Keeps two indices over a fixed row of options: the value, shown by the background sprite, and
 * the highlight, shown by the selection frame and a class. Navigation and hovering move only the
 * highlight; Click, also reached by Submit, makes an option the value and raises the event.
 * Gaining the focus starts the highlight at the value, and losing it clears the highlight.
 */
#include "game/ui/controls/Choice.h"

#include "game/ui/StyleHelper.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

// Uses the child that the markup already holds and adds one only if it is missing.
template <class T> Ref<T> FindOrAdd(Element& parent, std::string name = {}) {
    const Ref<T> found = parent.Find<T>(name);
    return found ? found : parent.AddNew<T>(std::move(name));
}

} // namespace

void Choice::Describe(Type<Choice>& type) {
    // The lambda picks the int overload, as SetValue also has a template form.
    type.Base<ElementBase>().Property("value", &Choice::Value,
                                      [](Choice& choice, int value) { choice.SetValue(value); });
    DescribeOptions(type);
    type.Property("selection-style", &Choice::SelectionStyle, &Choice::SetSelectionStyle);
}

Choice::Choice() : ElementBase("choice", true, false, "Choice") {
    // The parts have to be taken first: SetValue and SetSelectionStyle write to those of every
    // option.
    for (int i = 0; i < OPTION_COUNT; ++i) {
        TakeOption(i);
    }
    SetValue(0);
    SetSelectionStyle(UI::SelectionStyle::B3);
    FocusUnderPointer();
    RegisterCallback<FocusEvent>(Bind(this, &Choice::GainFocus));
    RegisterCallback<BlurEvent>(Bind(this, &Choice::LooseFocus));
}

void Choice::TakeOption(int index) {
    Element& root = *Part(Format("Option{0}", index));
    m_options.at(index) = {&root, FindOrAdd<Element>(root, "Background"), FindOrAdd<LocalizedLabel>(root),
                           FindOrAdd<Selection>(root)};
    // Hidden until SetOption gives it a usable key.
    root.SetDisplayed(false);
    root.RegisterCallback<ClickEvent>(Bind(this, [this, index] { Click(index); }));
    root.RegisterCallback<PointerEnterEvent>(Bind(this, [this, index] { Focus(index); }));
    root.RegisterCallback<PointerLeaveEvent>(Bind(this, &Choice::LooseFocus));
}

void Choice::OnAttach() {
    m_whileAttached.Add(UIInputManager::OnNavigate2D, Bind(this, &Choice::OnNavigrate2D));
    m_whileAttached.Add(UIInputManager::OnPressed, Bind(this, &Choice::OnPressed));
}

// The range is not checked: a value such as 7 is stored and no option gets the selected sprite.
void Choice::SetValue(int value) {
    m_value = value;
    for (int i = 0; i < OPTION_COUNT; ++i) {
        m_options.at(i).background->SetStyle(
            Style::BackgroundImage,
            UiSprite(i == value ? "Settings_Button_Settings_Selected" : "Settings_Button_Settings"));
    }
}

void Choice::SetOption(int index, std::string key) {
    // The label stores the key that IsOptionEnabled reads on the next line, so it is set first.
    m_options.at(index).label->SetValue(std::move(key));
    m_options.at(index).root->SetDisplayed(IsOptionEnabled(index));
}

// Relies on the options being filled without gaps: three keys give 2, none gives -1.
int Choice::MaxOptionIndex() const {
    int count = 0;
    for (int i = 0; i < OPTION_COUNT; ++i) {
        count += IsOptionEnabled(i);
    }
    return count - 1;
}

void Choice::SetSelectionStyle(UI::SelectionStyle style) {
    for (const OptionParts& option : m_options) {
        option.selection->SetSelectionStyle(style);
    }
}

// The focus may sit on the control itself or on one of its option roots.
bool Choice::IsFocused() const {
    return HasFocus() || std::ranges::any_of(m_options, [](const OptionParts& each) { return each.root->HasFocus(); });
}

void Choice::Click(int value) {
    if (value >= 0 && value < OPTION_COUNT) {
        SetValue(value);
        OnChange.Raise(value);
    }
}

void Choice::Focus(int value) {
    if (value >= 0 && value < OPTION_COUNT) {
        Highlight(value);
    }
}

void Choice::Highlight(int index) {
    m_focusIndex = index;
    for (int i = 0; i < OPTION_COUNT; ++i) {
        m_options.at(i).selection->SetIsFocused(i == index);
        m_options.at(i).root->EnableClass("choice__option--focused", i == index);
    }
}

void Choice::OnNavigrate2D(const Sender&, Direction2D direction) {
    if (IsFocused() && direction != Direction2D::Up && direction != Direction2D::Down) {
        const int next = m_focusIndex + (direction == Direction2D::Left ? -1 : 1);
        // Wraps at both ends. With three options, Right from 2 gives 3 and goes to 0, while Left
        // from 0 gives -1 and goes to 2. Without a highlight, at -1, Right starts at 0 and Left at
        // the last.
        Focus(next < 0 ? MaxOptionIndex() : next > MaxOptionIndex() ? 0 : next);
    }
}

void Choice::OnPressed(const Sender&, InputType type) {
    if (type == InputType::Submit && IsFocused()) {
        // Without a highlight the index is -1, which Click ignores.
        Click(m_focusIndex);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
