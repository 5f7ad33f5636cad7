/*
 * Lets the player choose a language from a list of buttons. Open marks and focuses the button of
 * the current locale. Presses arrive through a signal that is not tied to one button, so
 * OnButtonPressed derives a locale code from the sender and ignores senders that yield none. A
 * choice and the back button both request the main menu and then lock the screen's interaction.
 */
#include "game/screens/menu/LanguageSelect.h"

#include "game/model/GameStateCore.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

std::vector<Ref<ButtonElement>> LanguageButtons(const Element& root) {
    const Ref<Element> list = root.Find("Languages");
    return list ? list->FindAll<ButtonElement>() : std::vector<Ref<ButtonElement>>();
}

std::string LanguageOf(const Sender& sender) {
    const Ref<ButtonElement> button = sender.As<ButtonElement>();
    if (!button || !button->Name().starts_with("ButtonLang")) {
        return {};
    }
    const std::vector<std::string> pieces = Split(button->TextKey(), '_');
    // "Language_DE" splits into "Language" and "DE" and gives "de". A key without an underscore
    // has one piece and gives an empty code, which OnButtonPressed ignores.
    return pieces.size() > 1 ? ToLower(pieces[1]) : "";
}

void LanguageSelect::OnCreate() {
    BaseMenu::OnCreate();
    m_buttons = LanguageButtons(*m_root);
}

void LanguageSelect::OnActivate() {
    m_whileActive.Add(UIInputManager::OnNavigate2D, Bind(this, &LanguageSelect::OnNavigate2D));
    m_whileActive.Add(m_root->Find<ButtonElement>("BackButton"), &ButtonBase::OnPress,
                      Bind(this, &LanguageSelect::OnBack));
    m_whileActive.Add(ButtonElement::OnButtonPressed, Bind(this, &LanguageSelect::OnButtonPressed));
}

bool LanguageSelect::Open() {
    if (!BaseMenu::Open()) {
        return false;
    }
    const Ref<Locale> locale = LocalizationManager::CurrentLocale();
    for (const Ref<ButtonElement>& button : m_buttons) {
        button->Deselect();
        // The code is raised to upper case to match the end of the key: "de" becomes "DE" and
        // matches "Language_DE". Without a locale no button is selected or focused here.
        if (locale && button->TextKey().ends_with(ToUpper(locale->Code()))) {
            button->Select();
            button->Focus();
            break;
        }
    }
    return true;
}

void LanguageSelect::OnNavigate2D(const Sender&, Direction2D direction) {
    // The hover sound depends on the result of MoveFocus, so a locked screen stays silent.
    if (IsInteractable() && MoveFocus(m_buttons, direction)) {
        PlaySound(&AudioEvents::UIHover, this);
    }
}

void LanguageSelect::OnButtonPressed(const Sender& sender, InputType) {
    const std::string code = LanguageOf(sender);
    if (!IsInteractable() || code.empty()) {
        return;
    }
    LocalizationManager::SetLocale(code);
    GameStateCore::RequestSettingState(this, GameState::MainMenu);
    AcknowledgePress(&AudioEvents::UISubmit, this);
    m_lockInteraction = true;
    for (const Ref<ButtonElement>& button : m_buttons) {
        // The pressed button is left as it is, and the others lose their selection, so the old
        // choice does not stay marked beside the new one.
        if (!sender.Is(button)) {
            button->Deselect();
        }
    }
}

void LanguageSelect::OnBack() {
    if (IsInteractable()) {
        GameStateCore::RequestSettingState(this, GameState::MainMenu);
        AcknowledgePress(&AudioEvents::UIClick, this);
        m_lockInteraction = true;
    }
}

} // namespace Tovemark::Games::Brantlow::UI
