/*
 * Drives the title screen: it wires the buttons, picks the logo for the locale and turns presses
 * into requests for another game state. Play, game mode, settings and credits end in LeaveFor,
 * which requests the state and locks interaction, while quitting has its own path. The lock on the
 * game mode button follows a flag in the save. When the mode is earned but that flag is unset,
 * OnCreate starts a routine that plays the celebration and then sets it.
 */
#include "game/screens/menu/MenuScreen.h"

#include "engine/os/Application.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/GameStateCore.h"
#include "game/platform/PlatformHelper.h"
#include "game/save/SaveGameEvents.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

void MenuScreen::OnCreate() {
    BaseMenu::OnCreate();
    m_logo = m_root->Find("Logo");
    m_playButton = m_root->Find<ButtonElement>("ButtonPlay");
    m_gameModeButton = m_root->Find<ButtonElement>("ButtonGameMode");
    m_settingsButton = m_root->Find<ButtonElement>("ButtonSettings");
    m_gearButton = m_root->Find<ImageButton>("GearButton");
    m_creditsButton = m_root->Find<ButtonElement>("ButtonCredits");
    m_quitButton = m_root->Find<ButtonElement>("ButtonQuit");
    m_root->Find<Label>("Version")->SetText(Format("v{0}", Application::Info().version));
    UpdateLogoLocale();

    for (const std::string_view hidden : {"ButtonWishlist", "ButtonFeedback", "ButtonSettings"}) {
        m_root->Find(hidden)->SetDisplayed(false);
    }
    // Focus moves through these in this order. The quit button joins only where it is displayed,
    // so that navigation cannot land on a hidden button.
    m_buttons = {m_playButton, m_gameModeButton, m_creditsButton};
    const bool canQuit = PlatformHelper::GetCurrentConsole() == ConsoleType::Standalone;
    m_quitButton->SetDisplayed(canQuit);
    if (canQuit) {
        m_buttons.push_back(m_quitButton);
    }

    // The saved flag is still false here, so the update below shows the button locked until the
    // routine opens it.
    if (IsGameModeNewlyAvailable()) {
        StartRoutine(UnlockGameModeButton());
    }
    UpdateGameModeButtonUnlockText();
}

void MenuScreen::OnActivate() {
    m_whileActive.Add(UIInputManager::OnNavigate2D, Bind(this, &MenuScreen::OnNavigate2D));
    m_whileActive.Add(m_playButton, &ButtonBase::OnPress, Bind(this, &MenuScreen::OnPlay));
    m_whileActive.Add(m_gameModeButton, &ButtonBase::OnPress, Bind(this, &MenuScreen::OnGameMode));
    m_whileActive.Add(m_creditsButton, &ButtonBase::OnPress, Bind(this, &MenuScreen::OnCredits));
    m_whileActive.Add(m_quitButton, &ButtonBase::OnPress, Bind(this, &MenuScreen::OnQuit));
    m_whileActive.Add(m_gearButton, &ButtonBase::OnPress, Bind(this, &MenuScreen::OnSettings));
    m_whileActive.Add(UIInputManager::OnCancel, BindIgnoringArguments(this, &MenuScreen::OnQuit));
    m_whileActive.Add(LocalizationManager::OnLocaleChanged, BindIgnoringArguments(this, &MenuScreen::UpdateLogoLocale));
    // The unlock text contains progress figures, so it is refreshed when a level record changes.
    m_whileActive.Add(SaveGameEvents::OnUpdatedLevel,
                      BindIgnoringArguments(this, &MenuScreen::UpdateGameModeButtonUnlockText));
}

bool MenuScreen::Open() {
    if (!BaseMenu::Open()) {
        return false;
    }
    // The focus goes back to the entry that led to the state the player returns from. Other
    // states, such as the level book, fall through to play.
    switch (GameStateCore::PreviousState()) {
    case GameState::Settings: m_settingsButton->Focus(); break;
    case GameState::GameModeSelect: m_gameModeButton->Focus(); break;
    default: m_playButton->Focus(); break;
    }
    Analytics::AnalyticsManager::Save();
    return true;
}

void MenuScreen::UpdateLogoLocale() {
    const Ref<Locale> locale = LocalizationManager::CurrentLocale();
    if (!locale || locale->Code().empty()) {
        return;
    }
    const std::string code = ToLower(locale->Code());
    // The code was lowered first, so "zh-Hans" matches "hans". Codes with neither script tag get
    // the common logo, and without a locale the logo stays as it was.
    m_logo->SetStyle(Style::BackgroundImage, UiSprite(Contains(code, "hans")   ? "Brantlow_Logo_ZH-HANS"
                                                      : Contains(code, "hant") ? "Brantlow_Logo_ZH-HANT"
                                                                               : "Brantlow_Logo"));
}

void MenuScreen::UpdateGameModeButtonUnlockText() {
    // The lock follows the saved flag and not the progress itself, so a mode that is earned but
    // not yet celebrated still shows as locked.
    m_gameModeButton->SetLocked(!SaveGame::Stats()->IsGameModeUnlocked());
    if (m_gameModeButton->Locked()) {
        const Ref<WorldStatsCache> stats = LevelStore::Instance()->WorldStatsCache();
        m_gameModeButton->SetUnlockTextParams(
            {stats->TotalProgressLevels(), stats->WorldProgressLevelCountsMax().At('A')});
    }
}

// The button opens after about 1.5 seconds, and the flag is saved about 5 seconds later. If the
// routine is stopped in between, the flag stays false, and IsGameModeNewlyAvailable still holds
// for the next screen that is created.
Routine MenuScreen::UnlockGameModeButton() {
    const Ref<Element> bubble = m_root->Find("GMUnlockBubble");
    bubble->SetDisplayed(true);
    co_await Yield::NextFrame;
    bubble->SetStyle(Style::Opacity, 1);
    co_await Yield::WaitSeconds(1.5f);

    m_gameModeButton->SetLocked(false);
    PlaySound(&AudioEvents::UIWorldUnlock);
    m_root->Find("GMUnlockBubbleIcon")->AddClass("gamemode-unlock-icon--unlocked");
    co_await Yield::WaitSeconds(5);

    bubble->SetStyle(Style::Opacity, 0);
    // Must come before the update below, which would lock the button again while the flag is
    // false.
    SaveGame::Stats()->SetIsGameModeUnlocked(true);
    // A change to the level records in the meantime will have locked the button again.
    UpdateGameModeButtonUnlockText();
    // Leaves the bubble in the layout for half a second after its opacity is set to 0, which gives
    // a fade time to finish.
    co_await Yield::WaitSeconds(0.5f);
    bubble->SetDisplayed(false);
}

void MenuScreen::OnNavigate2D(const Sender&, Direction2D direction) {
    if (IsInteractable() && MoveFocus(m_buttons, direction)) {
        PlaySound(&AudioEvents::UIHover, this);
    }
}

void MenuScreen::OnPlay() {
    // Without any stickers, play starts from the first level. The interaction check is repeated
    // here because LeaveFor would ignore a blocked press only after the selection had already
    // changed.
    if (IsInteractable() && LevelStore::Instance()->WorldStatsCache()->TotalStickers() == 0) {
        SelectFirstLevel();
    }
    LeaveFor(GameState::LevelSelect);
}

void MenuScreen::OnCredits() {
    if (IsInteractable()) {
        // The credits are entered as a level, so the level and the adventure mode are set before
        // the game scene is requested.
        LevelState::SetCurrentLevelIndex(LevelStore::Instance()->GetLevelById(LevelState::CREDITS_LEVEL_ID)->Id());
        GameStateCore::RequestSettingGameMode(this, GameMode::Adventure);
        LeaveFor(GameState::GameScene);
    }
}

void MenuScreen::LeaveFor(GameState state) {
    if (IsInteractable()) {
        GameStateCore::RequestSettingState(this, state);
        AcknowledgePress(&AudioEvents::UISubmit, this);
        m_lockInteraction = true;
    }
}

void MenuScreen::OnQuit() {
    if (IsInteractable()) {
        m_lockInteraction = true;
        // Saved ahead of the quit request, so the data does not depend on what still runs after
        // it.
        Analytics::AnalyticsManager::Save();
        Application::Quit();
        PlaySound(&AudioEvents::UISubmit, this);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
