#pragma once

#include "engine/core/Task.h"
#include "game/platform/games/ISnapshotClient.h"
#include "game/platform/services/PlatformRecords.h"

namespace Tovemark::Games::Brantlow::Game {

struct PlayerProfile {
    std::string id;
    std::string displayName;
};

/// Where a page of scores begins.
enum class ScoresStart { Top, PlayerCentered };

/// The client of the platform's games service. Main thread; each task completes there, later, and reports a failure
/// in its result. Boards are public and all-time, and are named by the service's own ids.
class IGamesService {
public:
    virtual ~IGamesService() = default;

    /// Before the first sign-in.
    virtual void Activate(bool debugLogging) = 0;
    virtual Task<bool> SignInSilently() = 0;
    /// Prompts the player.
    virtual Task<bool> SignInInteractively() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty until someone has signed in.
    virtual PlayerProfile LocalUser() const = 0;

    virtual Task<std::optional<std::vector<AchievementData>>> LoadAchievements() = 0;
    virtual Task<bool> ReportProgress(std::string achievementKey, double percent) = 0;

    virtual Task<bool> SubmitScore(std::string boardId, std::int64_t score) = 0;
    /// The rows come without names.
    virtual Task<std::optional<std::vector<LeaderboardScoreData>>> LoadScores(std::string boardId, ScoresStart start,
                                                                              int rowCount) = 0;
    virtual Task<std::vector<PlayerProfile>> LoadProfiles(std::vector<std::string> userIds) = 0;

    /// None while saved games are not available.
    virtual ISnapshotClient* Snapshots() = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
