/*
 * Turns the state of a text button into its label, sprite, key glyph and style classes. Focus and
 * Blur both run through SetFocused, which updates the registry first and then redraws what depends
 * on it; the setters redraw only their own piece. A press starts the squash and schedules the
 * handlers, and OnDetach cancels that schedule. The label has two sources, the ordinary text and
 * the unlock text, and whichever was written last is what shows.
 */
#include "game/ui/controls/ButtonElement.h"

#include "game/model/StringPool.h"
#include "game/ui/PlatformStyleHelper.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

void ButtonElement::Describe(Type<ButtonElement>& type) {
    using Self = ButtonElement;
    type.Base<ElementBase>()
        .Property("text-table", &Self::TextTable, &Self::SetTextTable)
        .Property("text-key", &Self::TextKey, &Self::SetTextKey)
        .Property("unlock-text-table", &Self::UnlockTextTable, &Self::SetUnlockTextTable)
        .Property("unlock-text-key", &Self::UnlockTextKey, &Self::SetUnlockTextKey)
        .Property("is-oversized", &Self::IsOversized, &Self::SetIsOversized)
        .Property("button-style", &Self::ButtonStyle, &Self::SetButtonStyle)
        .Property("selection-style", &Self::SelectionStyle, &Self::SetSelectionStyle)
        .Property("input-type", &Self::InputType, &Self::SetInputType)
        .Property("show-key-only-on-focus", &Self::ShowKeyOnlyOnFocus, &Self::SetShowKeyOnlyOnFocus)
        .Property("locked", &Self::Locked, &Self::SetLocked);
}

void ButtonElement::SetText(LocalizedString text) {
    m_text = std::move(text);
    UpdateText();
}

void ButtonElement::SetTextParams(LocaleArgs params) {
    m_textParams = std::move(params);
    UpdateText();
}

void ButtonElement::SetButtonStyle(UI::ButtonStyle style) {
    m_buttonStyle = style;
    UpdateBackground();
}

// Locking leaves the label as it is, since the unlock text comes with a focus. Unlocking writes
// the ordinary text again, because the label may still hold the unlock text.
void ButtonElement::SetLocked(bool locked) {
    m_locked = locked;
    EnableClass("btn--locked", locked);
    if (!locked) {
        UpdateText();
    }
    UpdateBackground();
    UpdateKey();
}

bool ButtonElement::IsFocused() const {
    return UIInputManager::IsFocused(this);
}

// Blur comes through SetFocused, so it also gives the label and the selection frame their first
// state.
void ButtonElement::OnInit() {
    UpdateKey();
    UpdateBackground();
    Blur();
}

void ButtonElement::OnAttach() {
    m_whileAttached.Add(LocalizationManager::OnLocaleChanged,
                        BindIgnoringArguments(this, &ButtonElement::UpdateLocale));
    ButtonBase::OnAttach();
    UpdateLocale();
}

void ButtonElement::OnDetach() {
    ButtonBase::OnDetach();
    m_pendingPress.Pause();
}

void ButtonElement::SetFocused(bool focused) {
    // Has to come before UpdateKey, which asks the registry whether this button has the focus.
    SetRegistered(focused);
    EnableClass("btn--focused", focused && !IsTouchMode());
    UpdateKey();
    // Touch shows no focus: the frame is cleared, the scale reset and the label left alone, so a
    // locked button doesn't show its unlock text here.
    if (IsTouchMode()) {
        m_refSelection->SetIsFocused(false);
        SetStyle(Style::Scale, PlatformStyleHelper::ScaleSize(StyleHelper::Scale1));
        return;
    }
    // Stays empty unless the button is focused, locked and has an unlock key; an empty result
    // falls back to the ordinary text.
    const std::string unlockText =
        focused && m_locked && UnlockTextKey() != EMPTY_KEY ? m_unlockText.Resolve(m_unlockTextParams) : std::string();
    unlockText.empty() ? UpdateText() : m_refLabel->SetText(unlockText);
}

void ButtonElement::Press() {
    PlayClickAnimation(PlatformStyleHelper::ScaleSize(Vec2(1)), PlatformStyleHelper::ScaleSize(Vec2(0.5f)));
    // A second press within the delay replaces the first, so the handlers run once, counted from
    // the later press.
    m_pendingPress.Pause();
    m_pendingPress = Schedule([this, type = InputType()] {
                         OnPress.Raise();
                         OnButtonPressed.Invoke(this, type);
                     }).StartingIn(CLICK_FEEDBACK_DELAY_MS);
}

void ButtonElement::UpdateText() {
    m_refLabel->SetText(m_text.Resolve(m_textParams));
}

void ButtonElement::UpdateKey() {
    m_refKey->SetDisplayed(!m_locked && (IsFocused() || !ShowKeyOnlyOnFocus()));
}

void ButtonElement::UpdateBackground() {
    constexpr std::string_view NAME = "Button_{0}";
    // Style B2 gives "Button_B2" while unlocked and "Button_A0" while locked; D gives "Button_D"
    // and "Button_D0".
    m_refBackground->SetStyle(Style::BackgroundImage,
                              UiSprite(m_locked ? StringPool::Format(NAME, ToGrayscaleKey(m_buttonStyle))
                                                : StringPool::Format(NAME, m_buttonStyle)));
}

void ButtonElement::UpdateLocale() {
    UpdateText();
    // The old locale's class has to go first, or the styles of two languages would apply together.
    RemoveClassesStartingWith("locale--");
    if (const Ref<Locale> locale = LocalizationManager::CurrentLocale()) {
        AddClass(StringPool::Format("locale--{0}", locale->Code()));
    }
}

} // namespace Tovemark::Games::Brantlow::UI
