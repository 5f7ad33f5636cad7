#pragma once

#include "engine/audio/EventInstance.h"
#include "game/model/GameState.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

/// The pause screen. It holds the run clock and plays its own music while it is open. The game mode in which it is
/// made decides whether it offers to restart the run.
class PauseMenu : public BaseMenu {
public:
    bool Open() override;
    bool Close() override;

private:
    void OnCreate() override;
    void OnActivate() override;

    Routine ResumeWithDelay();
    void StopPauseMusic();
    /// What every way out begins with. False when the screen takes no input.
    bool BeginLeaving();
    void FinishLeaving();
    void LeaveLevelFor(GameState state);

    void OnNavigate2D(const Sender&, Direction2D direction);
    void OnCancel();
    void Continue();
    void RestartRun();
    void BackToMap();
    void BackToMenu() { LeaveLevelFor(GameState::MainMenu); }

    Ref<ButtonElement> m_continueButton;
    Ref<ButtonElement> m_restartRunButton;
    Ref<ButtonElement> m_mapButton;
    Ref<ButtonElement> m_menuButton;
    /// What Up and Down step through.
    std::vector<Ref<ButtonElement>> m_buttons;
    EventInstance m_pauseMusicInstance;
    RoutineHandle m_resumeRoutine;
};

} // namespace Tovemark::Games::Brantlow::UI
