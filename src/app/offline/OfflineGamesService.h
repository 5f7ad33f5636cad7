#pragma once

#include "engine/core/Event.h"
#include "game/platform/games/IGamesService.h"

#include <filesystem>

namespace Tovemark::App {

using namespace Games;
using namespace Games::Brantlow;

/// Stands where a phone's games service would, and keeps its players, achievements, boards and snapshots in the files
/// of one folder, which several data directories may share. The player is the one that config.yaml names.
class OfflineGamesService : public IGamesService, public ISnapshotClient {
public:
    /// How the service behaves; tests change it.
    struct Conditions {
        double latencySeconds = 0.03;
        double snapshotLatencySeconds = 0.03;
        bool allowsSilentSignIn = true;
        bool allowsInteractiveSignIn = true;
        /// This many of the next requests fail, sign-ins aside.
        int failures = 0;
    };

    explicit OfflineGamesService(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    Conditions conditions;
    /// Raised with a line such as "Commit Levels" as each request is made.
    Event<const std::string&> OnRequest;

    void SignOut() { m_isSignedIn = false; }
    /// Lets the requests under way finish, as a service that outlives the game would.
    void Drain() const;

    void Activate(bool debugLogging) override { m_debugLogging = debugLogging; }
    Task<bool> SignInSilently() override { return SignIn("SignInSilently", conditions.allowsSilentSignIn); }
    Task<bool> SignInInteractively() override {
        return SignIn("SignInInteractively", conditions.allowsInteractiveSignIn);
    }
    bool IsSignedIn() const override { return m_isSignedIn; }
    PlayerProfile LocalUser() const override { return m_player; }

    Task<std::optional<std::vector<AchievementData>>> LoadAchievements() override;
    Task<bool> ReportProgress(std::string achievementKey, double percent) override;

    Task<bool> SubmitScore(std::string boardId, std::int64_t score) override;
    Task<std::optional<std::vector<LeaderboardScoreData>>> LoadScores(std::string boardId, ScoresStart start,
                                                                      int rowCount) override;
    Task<std::vector<PlayerProfile>> LoadProfiles(std::vector<std::string> userIds) override;

    ISnapshotClient* Snapshots() override { return m_isSignedIn ? this : nullptr; }
    Task<Snapshot> Open(std::string name) override;
    Task<Snapshot> Read(Snapshot opened) override;
    Task<Snapshot> Commit(Snapshot opened, std::string data) override;

private:
    void Announce(const std::string& request) const;
    Task<bool> SignIn(std::string request, bool allowed);
    /// Waits out the latency and runs `work` on a worker. Gives `failure` when the request is refused or throws.
    template <class T> Task<T> Serve(std::string request, double latency, T failure, std::function<T()> work);
    Task<Snapshot> ServeSnapshot(std::string_view verb, std::string name,
                                 std::function<void(Snapshot&, const std::filesystem::path&)> work);

    std::filesystem::path m_folder;
    std::mutex m_filesLock;
    std::atomic<int> m_pendingRequests = 0;
    PlayerProfile m_player;
    bool m_isSignedIn = false;
    bool m_debugLogging = false;
};

} // namespace Tovemark::App
