/*
 * Ends a run in one of three ways and keeps them from overlapping. A goal calls CompleteLevel,
 * shoe impacts lead to CheckFail, and Replay gives up. Each raises its own flag, and HasLevelEnded
 * combines the flags with the game state so that a later win or failure is ignored. The routines
 * lower their flag only after the state has moved on to ScoreState or FailState, which leaves no
 * gap in between. OnLevelStarted clears all three flags for the next run.
 */
#include "game/gameplay/flow/ScoreManager.h"

#include "game/gameplay/Animate.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/feedback/CameraShake.h"
#include "game/gameplay/feedback/SuccessEffect.h"
#include "game/gameplay/flow/AchievementManager.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/flow/LevelManager.h"
#include "game/gameplay/flow/LevelResult.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

Ref<LevelDefinition> CurrentLevel() {
    return LevelManager::Instance()->CurrentLevel();
}

} // namespace

void ScoreManager::Describe(Type<ScoreManager>& type) {
    type.Field("m_StompShoe", &ScoreManager::m_StompShoe)
        .Field("m_ShowScoreDelay", &ScoreManager::m_ShowScoreDelay)
        .Field("m_SuccessEffect", &ScoreManager::m_SuccessEffect);
}

bool ScoreManager::HasLevelEnded() const {
    return HasLevelEndedAndNotStarted() || GameManager::State() == GameState::LevelLoading;
}

bool ScoreManager::HasLevelEndedAndNotStarted() const {
    return m_isFailing || m_isSucceeding || m_isReplaying || GameManager::State() == GameState::ScoreState ||
           GameManager::State() == GameState::FailState;
}

void ScoreManager::CompleteLevel(int goalIndex) {
    if (HasLevelEnded()) {
        return;
    }
    const Ref<LevelDefinition> level = CurrentLevel();
    // Set before RecordWin, which reads this index to find the level to unlock.
    LevelState::SetNextLevelIndex(level->Goals().at(goalIndex).NextLevel());
    // From here on CheckFail starts no failure, even if the last shoe has been used up.
    m_isSucceeding = true;
    LevelState::EndLevel();
    if (GameStateCore::CurrentGameMode() == GameMode::Adventure) {
        Guard([&] { LevelResult::RecordWin(*level); });
    }
    StartRoutine(SuccessRoutine());
}

void ScoreManager::PreventFailForSeconds(float seconds) {
    const std::int64_t until = Time::UnixMs() + static_cast<std::int64_t>(seconds * 1000);
    // The deadline only ever moves later. A call for 2 seconds at 10000 ms sets 12000; one for 1
    // second at 10500 would end at 11500 and is dropped.
    if (m_preventFailUntil < until) {
        m_preventFailUntil = until;
        // The extra 0.1 seconds put the check past the deadline. An earlier check would be turned
        // away, and after the last shoe no other impact might follow to repeat it.
        CallLater(seconds + 0.1f, Bind(this, &ScoreManager::CheckFail));
    }
}

void ScoreManager::Replay() {
    // In this order: restarting wipes what the report reads, and clears the flag.
    Guard([] { LevelResult::Report(*CurrentLevel(), false); });
    LevelState::ReplayLevel();
    m_isReplaying = true;
}

void ScoreManager::OnActivate() {
    ShoeManager::OnShoeImpact += Bind(this, &ScoreManager::OnShoeImpact);
    LevelState::OnLevelStarted += Bind(this, &ScoreManager::OnLevelStarted);
}

void ScoreManager::OnDeactivate() {
    ShoeManager::OnShoeImpact -= Bind(this, &ScoreManager::OnShoeImpact);
    LevelState::OnLevelStarted -= Bind(this, &ScoreManager::OnLevelStarted);
}

void ScoreManager::OnShoeImpact() {
    const auto stats = SaveGame::Stats();
    stats->SetTotalShoeCount(stats->TotalShoeCount() + 1);
    if (AchievementManager::Exists()) {
        AchievementManager::Instance()->CheckShoeCountAchievements();
    }
    // The short delay lets a goal reached by the last shoe raise m_isSucceeding first, so the run
    // is won and not lost.
    CallLater(0.04f, Bind(this, &ScoreManager::CheckFail));
}

void ScoreManager::CheckFail() {
    // Two shots in one physics step both fire, so the retired count can pass the total.
    const bool isOutOfShoes =
        LevelState::ShoeCountTotal() > 0 && LevelState::ShoeCountRetired() >= LevelState::ShoeCountTotal();
    if (isOutOfShoes && !HasLevelEnded() && Time::UnixMs() >= m_preventFailUntil) {
        StartRoutine(FailRoutine());
    }
}

Routine ScoreManager::SuccessRoutine() {
    const Ref<LevelDefinition> level = CurrentLevel();
    co_await Yield::WaitSeconds(level->DespawnTime());
    // The celebration may outlast the level's despawn time, and the level stays until both are
    // over.
    co_await Yield::Until([] { return !SuccessEffect::Instance()->IsRunning(); });
    LevelManager::Instance()->DespawnLevel();
    co_await Yield::WaitSeconds(m_ShowScoreDelay);

    const GameMode mode = GameStateCore::CurrentGameMode();
    GameManager::Instance()->UpdateGameState(GameState::ScoreState);
    // Where levels are skipped, the effect is kept for bosses.
    if (m_SuccessEffect && (!ShouldSkipLevels(mode) || level->IsBoss())) {
        m_SuccessEffect->Play();
    }
    ShoeManager::Instance()->Reset();
    ShoeManager::Instance()->ResetZiza();
    // By now ScoreState answers for HasLevelEnded, so the flag is no longer needed.
    m_isSucceeding = false;
    if (!ShouldSkipLevels(mode) && AchievementManager::Exists()) {
        AchievementManager::Instance()->CheckLevelSuccessAchievementsDelayed(level->Id(), LevelState::NextLevelIndex(),
                                                                             LevelState::ShoeCountUsed(),
                                                                             HasInfiniteShoes(mode), m_ShowScoreDelay);
    }
}

Routine ScoreManager::FailRoutine() {
    constexpr float STOMP_HEIGHT = 27;
    constexpr float LIFTED_HEIGHT = 55;
    // Raised before the first wait, so a goal reached while the shoe comes down no longer wins.
    m_isFailing = true;
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->LoseJingle(), transform()->Position());
    co_await Yield::WaitSeconds(0.6f);

    m_StompShoe->SetActive(true);
    co_await MoveAlong(m_StompShoe->transform(), 1, STOMP_HEIGHT, 0.6f, Ease::InExpo);
    CameraShake::GoalShake();
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->Stomp(), transform()->Position());
    OnFail.Invoke();
    // The level is squashed as the shoe lands. That takes 0.2 seconds, so the pause of 0.4 hides
    // the end of it under the shoe.
    LevelManager::Instance()->DespawnLevel();
    co_await Yield::WaitSeconds(0.4f);

    co_await MoveAlong(m_StompShoe->transform(), 1, LIFTED_HEIGHT, 0.8f, Ease::InQuart);
    m_StompShoe->SetActive(false);
    // Before the state, whose observers may start the next attempt at once.
    LevelResult::Report(*CurrentLevel(), false);
    GameManager::Instance()->UpdateGameState(GameState::FailState);
    // Lowered after the state change, so the run counts as ended throughout.
    m_isFailing = false;
}

} // namespace Tovemark::Games::Brantlow::Game
