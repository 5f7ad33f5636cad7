/*
 * Holds the player's totals and unlocks as one record of the save game. Plain values are set
 * through Change, while the worlds and the named totals have their own methods in the source file.
 * JsonFields decides what is stored under which name; the list of worlds is absent from it and is
 * derived again from the stored string.
 */
#pragma once

#include "game/save/records/SaveGameContentBase.h"

namespace Tovemark::Games::Brantlow::ORM {

struct SerializableKeyValuePair {
    std::string Key;
    int Value = 0;

    // The strings are the names in the stored text, so a renamed one no longer finds values stored
    // under the old name. As self is deduced, one list serves const and mutable objects.
    static void JsonFields(auto& self, auto visit) {
        visit("Key", self.Key);
        visit("Value", self.Value);
    }
};

/// Running totals and unlocks.
class StatsData : public SaveGameContentBase {
public:
    // The default makes the record constructible without arguments, with a count of 0.
    explicit StatsData(int totalShoeCount = 0) : m_TotalShoeCount(totalShoeCount) {}

    SaveGameOption Option() const override { return SaveGameOption::Stats; }
    void WriteToSaveGame() override;

    int TotalShoeCount() const { return m_TotalShoeCount; }
    void SetTotalShoeCount(int count) { Change(m_TotalShoeCount, count); }
    bool IsGameModeUnlocked() const { return m_IsGameModeUnlocked; }
    void SetIsGameModeUnlocked(bool unlocked) { Change(m_IsGameModeUnlocked, unlocked); }
    bool HasWonFirstBoss() const { return m_HasWonFirstBoss; }
    void SetHasWonFirstBoss(bool won) { Change(m_HasWonFirstBoss, won); }
    bool HasCompletedHouseLevel() const { return m_HasCompletedHouseLevel; }
    void SetHasCompletedHouseLevel(bool completed) { Change(m_HasCompletedHouseLevel, completed); }

    /// World keys in unlock order. A change to this list is stored only by SetUnlockedWorlds.
    std::vector<char>& UnlockedWorlds();
    void SetUnlockedWorlds(std::vector<char> worlds);
    void UnlockWorld(char worldId);
    bool IsWorldUnlocked(char worldId);

    std::vector<SerializableKeyValuePair>& TotalVariables() { return m_TotalVariables; }
    /// 0 for a total that was never set.
    int GetVariable(std::string_view key) const;
    void SetVariable(std::string_view key, int value);

    static void JsonFields(auto& self, auto visit) {
        visit("m_TotalShoeCount", self.m_TotalShoeCount);
        visit("m_TotalVariables", self.m_TotalVariables);
        visit("m_UnlockedWorlds", self.m_UnlockedWorlds);
        visit("m_IsGameModeUnlocked", self.m_IsGameModeUnlocked);
        visit("m_HasWonFirstBoss", self.m_HasWonFirstBoss);
        visit("m_HasCompletedHouseLevel", self.m_HasCompletedHouseLevel);
    }

private:
    static constexpr const char* FIRST_WORLD = "A";

    // Empty until UnlockedWorlds first builds it from m_UnlockedWorlds. Once filled it is not
    // rebuilt, so code that changes the string must also replace this, as SetUnlockedWorlds does.
    std::optional<std::vector<char>> m_UnlockedWorldsCache;
    int m_TotalShoeCount = 0;
    std::vector<SerializableKeyValuePair> m_TotalVariables;
    // One character for each world, in unlock order: "AC" would mean world A, then world C.
    std::string m_UnlockedWorlds = FIRST_WORLD;
    bool m_IsGameModeUnlocked = false;
    bool m_HasWonFirstBoss = false;
    bool m_HasCompletedHouseLevel = false;
};

} // namespace Tovemark::Games::Brantlow::ORM
