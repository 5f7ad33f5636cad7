#pragma once

#include "game/ui/Focusable.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

/// Each is the sprite "Button_" and its name.
NAMED_ENUM(ButtonStyle, int, A1, A2, A3, B1, B2, B3, C1, C2, C3, D);

inline namespace ButtonStyleExtensions {

/// What stands for the style in the name of the locked sprite.
constexpr std::string_view ToGrayscaleKey(ButtonStyle style) {
    return style == ButtonStyle::D ? "D0" : "A0";
}

} // namespace ButtonStyleExtensions

/// The text button. A press squashes it at once and runs its handlers a moment later, unless it has been detached by
/// then. It makes no sound itself. Its frame shows only the selected mark; the focus gives it the class "btn--focused".
class ButtonElement : public ButtonBase, public ISelectable, public IFocusable {
public:
    /// Just inside a screen's lock, so that the Submit that opens a dialog does not press the dialog's hot key.
    static constexpr long CLICK_FEEDBACK_DELAY_MS = 99;

    /// Raised after the handlers of any text button, which is the sender.
    static inline Signal<ORM::InputType> OnButtonPressed;

    static void Describe(Type<ButtonElement>& type);

    ButtonElement() : ButtonBase("btn", "ButtonElement") {}

    const LocalizedString& Text() const { return m_text; }
    void SetText(LocalizedString text);
    const LocaleArgs& TextParams() const { return m_textParams; }
    void SetTextParams(LocaleArgs params);
    const std::string& TextTable() const { return m_text.TableName(); }
    void SetTextTable(std::string table) { SetText({TextKey(), std::move(table)}); }
    const std::string& TextKey() const { return m_text.Key(); }
    void SetTextKey(std::string key) { SetText({std::move(key), TextTable()}); }

    // What it says while it is locked and focused. A change shows with the next Focus.
    const std::string& UnlockTextTable() const { return m_unlockText.TableName(); }
    void SetUnlockTextTable(std::string table) { m_unlockText = {UnlockTextKey(), std::move(table)}; }
    const std::string& UnlockTextKey() const { return m_unlockText.Key(); }
    void SetUnlockTextKey(std::string key) { m_unlockText = {std::move(key), UnlockTextTable()}; }
    const LocaleArgs& UnlockTextParams() const { return m_unlockTextParams; }
    void SetUnlockTextParams(LocaleArgs params) { m_unlockTextParams = std::move(params); }

    bool IsOversized() const { return HasClass("btn--oversized"); }
    void SetIsOversized(bool oversized) { EnableClass("btn--oversized", oversized); }
    UI::ButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(UI::ButtonStyle style);
    bool Locked() const { return m_locked; }
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked);

    bool IsSelected() const override { return m_isSelected; }
    void Select() override { m_refSelection->SetIsSelected(m_isSelected = true); }
    void Deselect() override { m_refSelection->SetIsSelected(m_isSelected = false); }
    bool IsFocused() const override;
    void Focus() override { SetFocused(true); }
    void Blur() override { SetFocused(false); }

protected:
    void OnInit() override;
    void OnAttach() override;
    void OnDetach() override;

private:
    void UpdateKey() override;
    bool CanBePressed(bool) const override { return !m_locked; }
    void Press() override;

    void SetFocused(bool focused);
    void UpdateText();
    void UpdateBackground();
    void UpdateLocale();

    Ref<Label> m_refLabel = Part<Label>("Text");
    ScheduledItem m_pendingPress;
    LocalizedString m_text = UiText();
    LocaleArgs m_textParams;
    LocalizedString m_unlockText = UiText();
    LocaleArgs m_unlockTextParams;
    UI::ButtonStyle m_buttonStyle = UI::ButtonStyle::A1;
    bool m_locked = false;
};

} // namespace Tovemark::Games::Brantlow::UI
