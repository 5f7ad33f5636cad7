#pragma once

#include "engine/scene/Transform.h"
#include "game/foundation/Signal.h"
#include "game/model/ShoeType.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The level being played: its place in the campaign, its shoes, clock, goals and variables. Gameplay drives it, and
/// the HUD, the level's scripts and the conditions follow it. Setters signal even when nothing changed. Main thread.
class LevelState {
public:
    static constexpr int FIRST_LEVEL_ID = 21;
    static constexpr int CREDITS_LEVEL_ID = 33;
    static constexpr int MAX_GOALS = 10;
    static constexpr int MAX_GOAL_TEXTS = 6;
    /// A level with this many shoes never runs out.
    static constexpr int INFINITE_SHOES = 999;

    using VariableMap = std::map<std::string, int, std::less<>>;

    static inline Signal<> OnShoeCountChanged;
    /// The kind of the next shot, before and after.
    static inline Signal<std::pair<ShoeType, ShoeType>> OnShoeTypeChanged;
    static inline Signal<> OnShoeDeducted;
    static inline Signal<> OnLevelStarted;
    static inline Signal<> OnLevelEnded;
    static inline Signal<> OnLevelReplay;
    static inline Signal<> OnLevelFinishedSpawning;
    /// The goal celebration starts and ends.
    static inline Signal<> OnGoalProgressed;
    static inline Signal<> OnGoalProgressFinished;
    static inline Signal<> OnChange;
    /// The sender is the variable's name.
    static inline Signal<int> OnVariableChanged;

    /// By the wall clock, so it runs on in the pause menu, and is negative until the start's offset has passed.
    static TimeSpan Time();
    static bool IsRunning() { return m_startTime != 0 && m_endTime == 0; }
    static bool WasReplayed() { return m_wasReplayed; }
    static bool IsCreditsLevel() { return m_currentLevelIndex == CREDITS_LEVEL_ID; }

    static bool HasInfiniteShoes();
    static int ShoeCountLeft() { return m_shoeCountTotal - m_shoeCountUsed - m_shoeCountLost; }
    static int ShoeCountTotal() { return m_shoeCountTotal; }
    /// Fired.
    static int ShoeCountUsed() { return m_shoeCountUsed; }
    /// Taken away unfired.
    static int ShoeCountLost() { return m_shoeCountLost; }
    /// Landed or lost.
    static int ShoeCountRetired() { return m_shoeCountRetired; }
    static int ShoeCountWorn() { return m_shoeCountWorn; }
    static int ZizaCountUsed() { return m_zizaCountUsed; }
    static void SetShoeCountTotal(int count) { ChangeShoes(m_shoeCountTotal, count); }
    static void SetShoeCountUsed(int count) { ChangeShoes(m_shoeCountUsed, count); }
    static void SetShoeCountLost(int count) { ChangeShoes(m_shoeCountLost, count); }
    static void SetShoeCountRetired(int count) { ChangeShoes(m_shoeCountRetired, count); }
    static void SetShoeCountWorn(int count) { ChangeShoes(m_shoeCountWorn, count); }
    static void SetZizaCountUsed(int count) { Change(m_zizaCountUsed, count); }

    static int LastLevelIndex() { return m_lastLevelIndex; }
    static int CurrentLevelIndex() { return m_currentLevelIndex; }
    static int NextLevelIndex() { return m_nextLevelIndex; }
    static bool IsTutorial() { return m_isTutorial; }
    static void SetCurrentLevelIndex(int id);
    static void SetNextLevelIndex(int id) { Change(m_nextLevelIndex, id); }
    static void SetIsTutorial(bool isTutorial) { Change(m_isTutorial, isTutorial); }

    static bool TaskOneCompletedAtLevelStart() { return m_tasksCompletedAtLevelStart[0]; }
    static bool TaskTwoCompletedAtLevelStart() { return m_tasksCompletedAtLevelStart[1]; }
    static bool TaskThreeCompletedAtLevelStart() { return m_tasksCompletedAtLevelStart[2]; }
    static float TaskOneProgress() { return m_taskProgress[0]; }
    static float TaskTwoProgress() { return m_taskProgress[1]; }
    static float TaskThreeProgress() { return m_taskProgress[2]; }
    static void SetTaskOneProgress(float progress) { Change(m_taskProgress[0], Clamp01(progress)); }
    static void SetTaskTwoProgress(float progress) { Change(m_taskProgress[1], Clamp01(progress)); }
    static void SetTaskThreeProgress(float progress) { Change(m_taskProgress[2], Clamp01(progress)); }

    static Ref<Transform> ShoePileTransform() { return m_shoePileTransform; }
    static void SetShoePileTransform(Transform* pile) { m_shoePileTransform = pile; }

    /// The clock starts `timeOffset` seconds from now. Outside the adventure this also starts the timed run.
    static void StartLevel(float timeOffset);
    static void FinishLevelSpawn();
    static void EndLevel();
    static void ReplayLevel();
    /// Forgets the goals, the variables and the supply of shoes; the worn and ziza counts stay.
    static void Clear();

    /// Two decimal digits for each goal, the first goal's last: the bits of its texts. The tenth goal's may wrap.
    static std::uint64_t GoalState();
    static void RegisterGoal(int goalIndex, int textIndex);
    /// Also true when there can be no such goal, or no such number of texts.
    static bool IsGoalCompleted(int goalIndex, int textCount);

    // Variables that the registry names are mirrored into the saved totals.
    static const VariableMap& Variables() { return m_variables; }
    static int GetVariable(std::string_view name);
    static void SetVariable(const std::string& name, int value) { StoreVariable(name, value, 0); }
    static void IncrementVariable(const std::string& name, int increment);
    static void DecrementVariable(const std::string& name, int decrement) { IncrementVariable(name, -decrement); }

private:
    template <class T> static void Change(T& field, T value) {
        field = value;
        OnChange.Invoke();
    }
    static void ChangeShoes(int& count, int value);
    static void RememberCompletedTasks();
    static void StoreVariable(const std::string& name, int value, int accumulated);

    static inline std::array<std::uint8_t, MAX_GOALS> m_goalTexts{};
    static inline int m_shoeCountTotal = 0;
    static inline int m_shoeCountUsed = 0;
    static inline int m_shoeCountLost = 0;
    static inline int m_shoeCountRetired = 0;
    static inline int m_shoeCountWorn = 0;
    static inline int m_zizaCountUsed = 0;
    static inline int m_lastLevelIndex = -1;
    static inline int m_currentLevelIndex = FIRST_LEVEL_ID;
    static inline int m_nextLevelIndex = 0;
    static inline bool m_isTutorial = false;
    static inline std::array<bool, 3> m_tasksCompletedAtLevelStart{};
    static inline std::array<float, 3> m_taskProgress{};
    static inline Ref<Transform> m_shoePileTransform;
    /// Unix milliseconds; 0 is not set.
    static inline std::int64_t m_startTime = 0;
    static inline std::int64_t m_endTime = 0;
    static inline bool m_wasReplayed = false;
    static inline VariableMap m_variables;
};

} // namespace Tovemark::Games::Brantlow::ORM
