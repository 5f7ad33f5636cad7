#pragma once

#include "game/model/definitions/AchievementDefinition.h"

namespace CorvashSaveGame {

using Tovemark::Games::Brantlow::AchievementDefinition;

inline namespace Interfaces {

class AchievementInterface {
public:
    virtual ~AchievementInterface() = default;
    virtual void UnlockAchievement(const AchievementDefinition& ids, int value) = 0;
};

} // namespace Interfaces

/// Only logs.
class DummyAchievements : public AchievementInterface {
public:
    void UnlockAchievement(const AchievementDefinition& ids, int value) override;
};

/// What the stores call one achievement.
struct AchievementIds {
    std::string SteamId;
    std::string XboxId;
    int PS4Id = 0;
    int PS5Id = 0;
    int Steam = 0;
    unsigned UnlockCount = 0;
};

/// It starts with sample rows, which an edition replaces.
class AchievementsConfig {
public:
    static void OverrideAchievementList(std::vector<AchievementIds> list);
    /// The first row with that SteamId; an empty row, and a warning, when there is none.
    static AchievementIds GetAchievementIds(const std::string& achievement);
};

} // namespace CorvashSaveGame
