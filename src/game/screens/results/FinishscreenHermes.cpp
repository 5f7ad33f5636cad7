/*
 * Ends a timed run level by level. After an ordinary level it stays closed and sends the game on
 * to the next one; after a boss it opens, counts up the run's time and shows its shoes. Meanwhile
 * the leaderboard is asked for the player's earlier best, and the answer, which comes back later,
 * decides whether the new time is pushed and which of two endings plays. Both endings lead to the
 * music. The buttons first go through BeginLeaving, then clear the run's state before they request
 * the next one.
 */
#include "game/screens/results/FinishscreenHermes.h"

#include "game/model/GameModeState.h"
#include "game/model/GameStateCore.h"
#include "game/platform/services/ILeaderboardService.h"
#include "game/platform/services/Services.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/ui/ElementExtensions.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

// Nothing waits for the push: its outcome only reaches the log. The id and time are captured by
// value because the continuation can run after the caller's own are gone.
void Push(const std::string& id, std::int64_t time) {
    Log::Info("[FinishscreenHermes] Calling PushScore for {0}, nowTime={1}", id, time);
    Services::Leaderboards().PushScore(id, time).Then([id, time](const Task<bool>& push) {
        if (push.Error()) {
            Log::Error("[FinishscreenHermes] PushScore failed for " + id + ": " + MessageOf(push.Error()));
        } else if (push.Get()) {
            Log::Info("[FinishscreenHermes] PushScore succeeded for {0}, nowTime={1}", id, time);
        } else {
            Log::Warning("[FinishscreenHermes] Platform rejected PushScore for " + id + ".");
        }
    });
}

/// 0 when there is none, or it could not be read.
std::int64_t PreviousBest(const std::string& id, const Task<ScorePtr>& read) {
    // A cancelled read is not logged as an error, but it still counts as 0, like a failed one.
    if (read.Error() && !read.IsCanceled()) {
        Log::Error("[FinishscreenHermes] FetchUserScore failed for " + id + ": " + MessageOf(read.Error()));
    }
    return read.Succeeded() && read.Get() ? read.Get()->value() : 0;
}

} // namespace

void FinishscreenHermes::OnCreate() {
    Finishscreen::OnCreate();
    m_iconElement = m_root->Find("LevelIcon");
    m_newBestTimeUnlock = m_root->Find("NewBestTimeUnlock");
}

bool FinishscreenHermes::Open() {
    const int id = LevelState::CurrentLevelIndex();
    m_levelDefinition = LevelStore::Instance()->GetLevelById(id);
    // Refusing a second opening also keeps the same run from being compared and pushed twice.
    if (!LevelData::GetLevelById(id, true) || !m_levelDefinition || m_isOpen) {
        return false;
    }
    // False here means only that the screen stays shut; the next state has already been requested.
    if (!m_levelDefinition->IsBoss()) {
        SkipCompletely();
        return false;
    }
    // Count-ups left from an earlier opening would write to the same labels.
    StopAllRoutines();
    // Past the adventure screen's own opening, which grades tasks that a timed run does not have.
    BaseMenu::Open(); // NOLINT(bugprone-parent-virtual-call)
    GameModeState::End();
    SetJournalPickable(true);
    const char world = m_levelDefinition->World()->Key();
    UpdateLevelIcon(world);
    m_newBestTimeUnlock->SetDisplayed(true);
    // Folded to no width, but displayed again, since ShowBestTime may have hidden it last time.
    m_newBestTimeUnlock->SetStyle(Style::Scale, {0, 1});
    // Each world has its own board: world 'B' gives "mode_A_B".
    CompareWithBest(std::string("mode_A_") + world, GameModeState::Timer());
    StartRoutine(AnimateTimespan(m_refTopBoxTimeNowValue, GameModeState::Timer(), 0.75f));
    StartRoutine(AnimateNumber(m_refTopBoxTotalShoesValue, GameModeState::ShoesUsed(), 0));
    return true;
}

void FinishscreenHermes::SkipCompletely() {
    // With no level after this one, the run is dropped and the player goes back to choosing a
    // mode.
    if (!LevelStore::Instance()->GetLevelById(LevelState::NextLevelIndex())) {
        GameModeState::Clear();
        GameStateCore::RequestSettingState(this, GameState::GameModeSelect);
        return;
    }
    // The index moves before the request, so that whatever the request sets off sees the new
    // level.
    LevelState::SetCurrentLevelIndex(LevelState::NextLevelIndex());
    GameStateCore::RequestSettingState(this, GameState::LevelLoading);
}

void FinishscreenHermes::UpdateLevelIcon(char worldKey) {
    m_iconElement->SetStyle(Style::BackgroundImage, UiSprite(std::string("Sticker_") + worldKey));
}

void FinishscreenHermes::CompareWithBest(const std::string& leaderboardId, std::int64_t nowTime) {
    const auto compare = [screen = Ref(this), id = leaderboardId, nowTime](const Task<ScorePtr>& read) {
        const std::int64_t previous = PreviousBest(id, read);
        // Lower is better, and 0 means no earlier time. Against 65270 ms, a run of 65269 is new
        // and another of 65270 is not.
        const bool isNew = previous == 0 || nowTime < previous;
        if (isNew) {
            Push(id, nowTime);
        } else {
            Log::Info("[FinishscreenHermes] Not pushing for {0} - nowTime={1} not better than previousBestTime={2}", id,
                      nowTime, previous);
        }
        // The push above does not depend on this: a good time still counts if the player has left
        // before the answer came.
        if (screen && screen->IsActiveAndEnabled() && screen->IsOpen()) {
            screen->ShowBestTime(isNew ? nowTime : previous, isNew);
        }
    };
    Services::Leaderboards().FetchUserScore(leaderboardId).Then(compare);
}

void FinishscreenHermes::ShowBestTime(std::int64_t time, bool isNew) {
    // A new best delays the music until its sign has unfolded; otherwise the music follows the
    // jingle at once.
    if (isNew) {
        StartRoutine(AnimateNewBestTimeUnlock());
    } else {
        PlaySound(&AudioEvents::SuccessJingle, this);
        m_newBestTimeUnlock->SetDisplayed(false);
        PlayFinishScreenMusic();
    }
    m_refTopBoxTimeTopValue->SetText(FormatTime(time));
}

Routine FinishscreenHermes::AnimateNewBestTimeUnlock() {
    SetTransitionDuration(*m_newBestTimeUnlock, 0.3f);
    co_await Yield::WaitSeconds(0.2f);
    // The screen may have been closed during the wait, and then neither sound nor music should
    // start.
    if (!m_isOpen) {
        co_return;
    }
    m_newBestTimeUnlock->SetStyle(Style::Scale, StyleHelper::Scale1);
    PlaySound(&AudioEvents::UISecretUnlock);
    // As long as the unfolding set above, so the music begins 0.5 seconds after the start.
    co_await Yield::WaitSeconds(0.3f);
    PlayFinishScreenMusic();
}

void FinishscreenHermes::OnOption() {
    if (BeginLeaving()) {
        GameModeState::Clear();
        GameStateCore::RequestSettingState(this, GameState::GameModeSelect);
    }
}

void FinishscreenHermes::OnCancel() {
    // SelectStartOfRun moves the run only once leaving has begun, so a press on a closed screen
    // changes nothing.
    if (BeginLeaving() && SelectStartOfRun()) {
        GameModeState::Clear();
        GameStateCore::RequestSettingGameMode(this, GameMode::Hermes);
        GameStateCore::RequestSettingState(this, GameState::LevelLoading);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
