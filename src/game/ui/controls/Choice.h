#pragma once

#include "game/foundation/Signal.h"
#include "game/model/Direction.h"
#include "game/model/InputType.h"
#include "game/ui/controls/LocalizedLabel.h"
#include "game/ui/controls/Selection.h"

namespace Tovemark::Games::Brantlow::UI {

/// Up to four options side by side, one of which is the value. While it has the toolkit's focus, Left and Right move a
/// highlight and Submit takes it. The highlighted option also has the class "choice__option--focused".
class Choice : public ElementBase {
public:
    static constexpr int OPTION_COUNT = 4;

    static void Describe(Type<Choice>& type);
    /// The attributes "option0" to "option3", for any class with Option and SetOption.
    template <class T> static void DescribeOptions(Type<T>& type) {
        for (int i = 0; i < OPTION_COUNT; ++i) {
            type.Property(
                Format("option{0}", i), [i](T& owner) { return owner.Option(i); },
                [i](T& owner, std::string key) { owner.SetOption(i, std::move(key)); });
        }
    }

    Choice();

    /// Raised only for what the player does.
    Event<int> OnChange;

    int Value() const { return m_value; }
    void SetValue(int value);
    template <NamedEnum M> M GetValue() const { return static_cast<M>(m_value); }
    template <NamedEnum M> void SetValue(M value) { SetValue(static_cast<int>(value)); }

    /// An option's text key. "Empty" hides the option; they are to be filled from the first without gaps.
    const std::string& Option(int index) const { return m_options.at(index).label->Value(); }
    void SetOption(int index, std::string key);
    bool IsOptionEnabled(int index) const { return !Option(index).empty() && Option(index) != EMPTY_KEY; }
    int MaxOptionIndex() const;
    UI::SelectionStyle SelectionStyle() const { return m_options[0].selection->SelectionStyle(); }
    void SetSelectionStyle(UI::SelectionStyle style);

    bool IsFocused() const;
    bool CanTakeFocus() const override { return true; }
    /// These ignore an index that is out of range.
    void Click(int value);
    void Focus(int value);
    void GainFocus() { Highlight(m_value); }
    void LooseFocus() { Highlight(NONE); }

private:
    static constexpr int NONE = -1;

    struct OptionParts {
        Ref<Element> root;
        Ref<Element> background;
        Ref<LocalizedLabel> label;
        Ref<Selection> selection;
    };

    void OnAttach() override;
    void TakeOption(int index);
    void Highlight(int index);
    void OnNavigrate2D(const Sender&, Direction2D direction);
    void OnPressed(const Sender&, InputType type);

    std::array<OptionParts, OPTION_COUNT> m_options;
    int m_value = 0;
    int m_focusIndex = NONE;
};

} // namespace Tovemark::Games::Brantlow::UI
