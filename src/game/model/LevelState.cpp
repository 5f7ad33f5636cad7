/*
 * Takes a level through its life: StartLevel sets the clock and clears the variables,
 * FinishLevelSpawn resumes a timed run, and EndLevel stops the clock and pauses that run.
 * GameModeState keeps the run itself, and only outside the adventure. Variable writes meet in
 * StoreVariable, which updates the saved total before it signals.
 */
#include "game/model/LevelState.h"

#include "engine/core/Time.h"
#include "game/content/ConfigStore.h"
#include "game/model/GameModeState.h"
#include "game/model/GameStateCore.h"
#include "game/save/SaveGame.h"

#include <ranges>

namespace Tovemark::Games::Brantlow::ORM {
namespace {

bool IsTimedMode() {
    return GameStateCore::CurrentGameMode() != GameMode::Adventure;
}

void MirrorIntoTotal(const std::string& name, int value, int accumulated) {
    const Ref<ConfigStore> config = ConfigStore::Instance();
    const auto* entry = config ? config->Variables().Find(name) : nullptr;
    if (!entry) {
        return;
    }
    const auto stats = SaveGame::Stats();
    const int total = stats->GetVariable(name);
    // A maximum keeps the best value: total 10 and value 7 stay 10. Otherwise only the increment
    // is added, so raising by 3 makes 13, and SetVariable, which passes 0, leaves the total alone.
    const int updated = entry->TotalType == TotalType::Maximum ? std::max(total, value) : total + accumulated;
    if (updated != total) {
        stats->SetVariable(name, updated);
    }
}

} // namespace

TimeSpan LevelState::Time() {
    return TimeSpan::FromMilliseconds((m_endTime != 0 ? m_endTime : Engine::Time::UnixMs()) - m_startTime);
}

bool LevelState::HasInfiniteShoes() {
    return GameModeExtensions::HasInfiniteShoes(GameStateCore::CurrentGameMode()) || m_shoeCountTotal >= INFINITE_SHOES;
}

void LevelState::SetCurrentLevelIndex(int id) {
    // Saved before Change signals, so that handlers of OnChange see both ends of the move.
    m_lastLevelIndex = m_currentLevelIndex;
    Change(m_currentLevelIndex, id);
}

void LevelState::StartLevel(float timeOffset) {
    RememberCompletedTasks();
    m_startTime = Engine::Time::UnixMs() + static_cast<std::int64_t>(timeOffset * 1000);
    m_endTime = 0;
    m_variables.clear();
    OnLevelStarted.Invoke();
    OnChange.Invoke();
    if (IsTimedMode() && !GameModeState::IsRunning()) {
        GameModeState::Start(timeOffset);
    }
}

void LevelState::FinishLevelSpawn() {
    OnLevelFinishedSpawning.Invoke();
    if (IsTimedMode()) {
        GameModeState::Resume(false);
    }
}

void LevelState::EndLevel() {
    m_endTime = Engine::Time::UnixMs();
    m_wasReplayed = false;
    OnLevelEnded.Invoke();
    OnChange.Invoke();
    if (IsTimedMode() && GameModeState::IsRunning()) {
        GameModeState::Pause();
        GameModeState::AddShoesUsed(m_shoeCountUsed);
    }
}

void LevelState::ReplayLevel() {
    OnLevelReplay.Invoke();
    StartLevel(0);
    // StartLevel leaves this flag alone, so handlers of OnLevelStarted still read the earlier
    // value. EndLevel clears it.
    m_wasReplayed = true;
}

void LevelState::Clear() {
    m_goalTexts = {};
    m_variables.clear();
    // Written directly, since each setter would signal; the call below signals once for all the
    // counts.
    m_shoeCountUsed = m_shoeCountLost = m_shoeCountRetired = 0;
    SetShoeCountTotal(0);
}

std::uint64_t LevelState::GoalState() {
    std::uint64_t packed = 0;
    for (const auto texts : std::views::reverse(m_goalTexts)) {
        // Texts of 3 for goal 0 and 5 for goal 1 give 503. Six texts make at most 63, so each goal
        // fits its two digits.
        packed = packed * 100 + texts;
    }
    return packed;
}

void LevelState::RegisterGoal(int goalIndex, int textIndex) {
    if (goalIndex >= 0 && goalIndex < MAX_GOALS && textIndex >= 0 && textIndex < MAX_GOAL_TEXTS) {
        m_goalTexts[goalIndex] |= 1U << textIndex;
    }
}

bool LevelState::IsGoalCompleted(int goalIndex, int textCount) {
    if (goalIndex < 0 || goalIndex >= MAX_GOALS || textCount < 1 || textCount > MAX_GOAL_TEXTS) {
        return true;
    }
    // Three texts give the mask 7, so bits 0 to 2 must all be set; higher bits do not matter.
    const unsigned all = (1U << textCount) - 1;
    return (m_goalTexts[goalIndex] & all) == all;
}

int LevelState::GetVariable(std::string_view name) {
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? 0 : found->second;
}

void LevelState::IncrementVariable(const std::string& name, int increment) {
    StoreVariable(name, GetVariable(name) + increment, increment);
}

void LevelState::ChangeShoes(int& count, int value) {
    count = value;
    OnShoeCountChanged.Invoke();
    OnChange.Invoke();
}

void LevelState::RememberCompletedTasks() {
    try {
        // The three flags are read before any is assigned, so if a std::exception is thrown here
        // they keep their earlier values and the level still starts.
        const auto record = LevelData::GetLevelById(m_currentLevelIndex, true);
        m_tasksCompletedAtLevelStart = {record->TaskOneCompleted(), record->TaskTwoCompleted(),
                                        record->TaskThreeCompleted()};
    } catch (const std::exception& error) {
        Log::Error("Error while registering level data: {0}", error.what());
    }
}

void LevelState::StoreVariable(const std::string& name, int value, int accumulated) {
    if (name.empty()) {
        return;
    }
    m_variables[name] = value;
    MirrorIntoTotal(name, value, accumulated);
    OnChange.Invoke();
    OnVariableChanged.Invoke(name, value);
}

} // namespace Tovemark::Games::Brantlow::ORM
