/*
 * Looks up the store ids of an achievement by its SteamId in one process-wide list, and offers an
 * unlocker that only logs. The list is filled with sample rows on first use, and
 * OverrideAchievementList replaces it whole.
 */
#include "game/platform/console/ConsoleAchievements.h"

#include "engine/core/Log.h"

namespace CorvashSaveGame {

using namespace Tovemark::Engine;

namespace {

std::vector<AchievementIds> SampleRows() {
    constexpr int ROWS = 57;
    constexpr int ON_CONSOLES = 44;
    std::vector<AchievementIds> rows;
    for (int n = 1; n <= ROWS; ++n) {
        // Row 7 is SAMPLE_07 with ids "7" and 7; row 50 is SAMPLE_50 with "0" and 0.
        const int consoleId = n <= ON_CONSOLES ? n : 0;
        rows.push_back(
            {.SteamId = Format("SAMPLE_{0:D2}", n), .XboxId = std::to_string(consoleId), .PS5Id = consoleId});
    }
    return rows;
}

std::vector<AchievementIds>& Rows() {
    static std::vector<AchievementIds> _achievements = SampleRows();
    return _achievements;
}

} // namespace

void DummyAchievements::UnlockAchievement(const AchievementDefinition& ids, int value) {
    Log::Info(value == 0 ? "Unlock achievement: {0}" : "Unlock achievement: {0}. Progress: {1}", ids.Name(), value);
}

void AchievementsConfig::OverrideAchievementList(std::vector<AchievementIds> list) {
    Rows() = std::move(list);
}

AchievementIds AchievementsConfig::GetAchievementIds(const std::string& achievement) {
    const auto found = std::ranges::find(Rows(), achievement, &AchievementIds::SteamId);
    if (found == Rows().end()) {
        Log::Warning("GetAchievementIds achievement " + achievement + " not found");
        return {};
    }
    // Returned as a copy, so it stays valid when the list is replaced.
    return *found;
}

} // namespace CorvashSaveGame
