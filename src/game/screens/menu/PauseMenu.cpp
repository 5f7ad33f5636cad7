/*
 * Pauses the run while the menu is open and offers the ways out of it. Open pauses and starts the
 * music, and Close starts a short routine that resumes, so each pause gets its own resume. The
 * ways out begin with BeginLeaving, which refuses a blocked press, stops the music and invalidates
 * the input, and then request a game state. Continue goes back to the state before, while the
 * others leave the level or restart the timed run.
 */
#include "game/screens/menu/PauseMenu.h"

#include "engine/audio/Audio.h"
#include "game/model/GameModeState.h"
#include "game/model/GameStateCore.h"
#include "game/model/InputState.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/ImageButton.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

bool IsTimedMode() {
    return GameStateCore::CurrentGameMode() == GameMode::Hermes;
}

/// The game manager refuses a replay in a level's first second.
bool CanReplay() {
    // The limit is inclusive: 999 ms is refused and 1000 ms is accepted, as long as the level is
    // running.
    return LevelState::IsRunning() && LevelState::Time() >= TimeSpan::FromMilliseconds(1000);
}

} // namespace

void PauseMenu::OnCreate() {
    BaseMenu::OnCreate();
    m_continueButton = m_root->Find<ButtonElement>("ButtonContinue");
    m_restartRunButton = m_root->Find<ButtonElement>("ButtonRestartRun");
    m_mapButton = m_root->Find<ButtonElement>("ButtonBackToMap");
    m_menuButton = m_root->Find<ButtonElement>("ButtonBackToMenu");

    m_buttons = {m_continueButton, m_mapButton, m_menuButton};
    if (IsTimedMode()) {
        // Gives the order continue, restart, map, menu. In other modes the restart button stays
        // out of the list, so navigation cannot reach it.
        m_buttons.insert(m_buttons.begin() + 1, m_restartRunButton);
    }
    m_root->Find("GameModeA")->SetDisplayed(IsTimedMode());
    m_root->Find("GameModeASpacer")->SetDisplayed(IsTimedMode());
    if (const Ref<Element> hint = m_root->Find("Restart Hint")) {
        hint->SetDisplayed(false);
    }
}

void PauseMenu::OnActivate() {
    m_whileActive.Add(UIInputManager::OnNavigate2D, Bind(this, &PauseMenu::OnNavigate2D));
    m_whileActive.Add(m_continueButton, &ButtonBase::OnPress, Bind(this, &PauseMenu::Continue));
    m_whileActive.Add(m_root->Find<ImageButton>("ResumeButton"), &ButtonBase::OnPress,
                      Bind(this, &PauseMenu::Continue));
    m_whileActive.Add(m_restartRunButton, &ButtonBase::OnPress, Bind(this, &PauseMenu::RestartRun));
    m_whileActive.Add(m_mapButton, &ButtonBase::OnPress, Bind(this, &PauseMenu::BackToMap));
    m_whileActive.Add(m_menuButton, &ButtonBase::OnPress, Bind(this, &PauseMenu::BackToMenu));
    m_whileActive.Add(UIInputManager::OnCancel, BindIgnoringArguments(this, &PauseMenu::OnCancel));
    m_whileActive.Add(UIInputManager::OnPause, BindIgnoringArguments(this, &PauseMenu::OnCancel));
    // Unpause continues directly, whereas cancel and pause first go through the focus test in
    // OnCancel.
    m_whileActive.Add(UIInputManager::OnUnpause, BindIgnoringArguments(this, &PauseMenu::Continue));
}

bool PauseMenu::Open() {
    if (!BaseMenu::Open()) {
        return false;
    }
    if (IsTimedMode()) {
        // Worked out at each opening, since the answer depends on how long the level has been
        // running.
        m_restartRunButton->SetLocked(!CanReplay());
    }
    GameModeState::Pause();
    m_continueButton->Focus();
    // Each opening creates its own instance, and StopPauseMusic has to stop and release it on the
    // way out.
    m_pauseMusicInstance = AudioManager::Instance()->CreateInstance(AudioEvents::Instance()->Pause());
    m_pauseMusicInstance.Start();
    return true;
}

bool PauseMenu::Close() {
    if (!BaseMenu::Close()) {
        return false;
    }
    // The last resume cannot have come due while the game stood still, and every pause needs its own.
    if (m_resumeRoutine.IsRunning()) {
        StopRoutine(m_resumeRoutine);
        GameModeState::Resume(false);
    }
    // Suppose the menu closes, opens and closes again before the 0.1 seconds have run. The second
    // Close finds the first routine waiting and resumes at once for it, and this new routine
    // resumes for the second pause.
    m_resumeRoutine = StartRoutine(ResumeWithDelay());
    return true;
}

Routine PauseMenu::ResumeWithDelay() {
    co_await Yield::WaitSeconds(0.1f);
    GameModeState::Resume(false);
}

void PauseMenu::StopPauseMusic() {
    m_pauseMusicInstance.Stop();
    m_pauseMusicInstance.Release();
}

bool PauseMenu::BeginLeaving() {
    // Tested before any side effect, so a blocked press leaves the music and the input state
    // alone.
    if (!IsInteractable()) {
        return false;
    }
    StopPauseMusic();
    InputState::Invalidate();
    return true;
}

void PauseMenu::FinishLeaving() {
    PlaySound(&AudioEvents::UISubmit, this);
    m_lockInteraction = true;
}

void PauseMenu::OnNavigate2D(const Sender&, Direction2D direction) {
    if (IsInteractable()) {
        MoveFocus(m_buttons, direction);
    }
}

void PauseMenu::OnCancel() {
    // Cancel and pause continue the game only while a ButtonElement has the focus; otherwise they
    // are ignored.
    if (UIInputManager::CurrentFocusedElement().As<ButtonElement>()) {
        Continue();
    }
}

void PauseMenu::Continue() {
    if (BeginLeaving()) {
        GameStateCore::RequestRevertingState(this);
        FinishLeaving();
    }
}

void PauseMenu::BackToMap() {
    // BeginLeaving makes the same test, but only after the next level index would have been
    // changed. Without this one, a blocked press would still move the book.
    if (IsInteractable()) {
        // The book opens at the next level.
        LevelState::SetNextLevelIndex(LevelState::CurrentLevelIndex());
        LeaveLevelFor(IsTimedMode() ? GameState::GameModeSelect : GameState::LevelSelect);
    }
}

void PauseMenu::LeaveLevelFor(GameState state) {
    if (BeginLeaving()) {
        GameModeState::End();
        // Has to come before FinishLeaving, whose press sound it would otherwise cut off.
        Audio::StopAll("bus:/");
        GameStateCore::RequestSettingState(this, state);
        FinishLeaving();
    }
}

void PauseMenu::RestartRun() {
    if (!BeginLeaving()) {
        return;
    }
    PlaySound(&AudioEvents::UISubmit, this);
    if (TimedChapter().Pages().empty()) {
        return;
    }
    // Sets the current level to the first of the run before the scene and the replay are
    // requested. When the world has no run, none of these requests is made.
    if (SelectStartOfRun()) {
        GameStateCore::RequestSettingGameMode(this, GameMode::Hermes);
        GameStateCore::RequestSettingState(this, GameState::GameScene);
        GameStateCore::RequestReplay();
        GameModeState::Clear();
    }
    m_lockInteraction = true;
}

} // namespace Tovemark::Games::Brantlow::UI
