#pragma once

#include "game/model/GameState.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/controls/ButtonElement.h"
#include "game/ui/controls/ImageButton.h"

namespace Tovemark::Games::Brantlow::UI {

/// The title screen. It celebrates the timed mode once, the first time that it is made after the mode was earned.
/// Cancel quits the game.
class MenuScreen : public BaseMenu {
public:
    bool Open() override;

private:
    void OnCreate() override;
    void OnActivate() override;

    void UpdateLogoLocale();
    void UpdateGameModeButtonUnlockText();
    Routine UnlockGameModeButton();

    void OnNavigate2D(const Sender&, Direction2D direction);
    void OnPlay();
    void OnGameMode() { LeaveFor(GameState::GameModeSelect); }
    void OnSettings() { LeaveFor(GameState::Settings); }
    void OnCredits();
    void OnQuit();
    void LeaveFor(GameState state);

    Ref<Element> m_logo;
    Ref<ButtonElement> m_playButton;
    Ref<ButtonElement> m_gameModeButton;
    /// Hidden; it only takes the focus on the way back from the settings.
    Ref<ButtonElement> m_settingsButton;
    Ref<ImageButton> m_gearButton;
    Ref<ButtonElement> m_creditsButton;
    Ref<ButtonElement> m_quitButton;
    /// What Up and Down step through.
    std::vector<Ref<ButtonElement>> m_buttons;
};

} // namespace Tovemark::Games::Brantlow::UI
