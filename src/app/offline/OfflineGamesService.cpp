/*
 * Answers the game's sign-in, achievement, leaderboard and snapshot requests from local files,
 * with a delay like a network's. Apart from sign-ins, requests go through Serve, which decides on
 * refusal, waits, and then runs the file work on a worker under m_filesLock. Achievements and
 * scores open a fresh OfflineLedger for each request, while snapshots have a file each in the
 * player's own folder. Values that belong to the player are copied when the request is made, so a
 * later sign-in does not redirect it.
 */
#include "app/offline/OfflineGamesService.h"

#include "app/offline/OfflineLedger.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Config.h"
#include "engine/core/Time.h"
#include "game/model/definitions/AchievementDefinition.h"
#include "game/save/storage/FileHelper.h"

namespace Tovemark::App {
namespace {

namespace fs = std::filesystem;

// The limit on how long quitting may be held up by requests still under way.
constexpr double DRAIN_SECONDS = 2;

/// The service knows the achievements that the game has, as if they had been entered in its console.
std::vector<std::string> AchievementKeys() {
    // The load blocks the caller until it is done. The keys are copied out as strings, so they
    // stay valid once the load is released.
    const LoadHandle load = Assets::LoadAllAsync("Achievement").WaitForCompletion();
    std::vector<std::string> keys;
    for (const Ref<AchievementDefinition>& definition : load.Results<AchievementDefinition>()) {
        keys.push_back(definition->PlayStoreKey());
    }
    load.Release();
    return keys;
}

// Only ids that the config lists are accepted; for world B the setting compared is
// gamesService.boards.mode_A_B. LoadScores and SubmitScore ask this before they open the ledger,
// so an unknown board fails without touching the file.
bool IsBoard(const std::string& boardId) {
    return std::ranges::any_of(std::string_view("ABCZ"), [&](char world) {
        return Config::Get(Format("gamesService.boards.mode_A_{0}", world)) == boardId;
    });
}

/// A snapshot's file is its time in ticks, a line break, and its data.
void ReadSnapshotFile(Snapshot& snapshot, const fs::path& file) {
    // A missing file, or one whose first line is not a usable time, leaves the snapshot as it
    // came, so a name never committed still opens with success and no data.
    if (fs::exists(file)) {
        const std::string bytes = Files::Read(file);
        const std::size_t lineEnd = bytes.find('\n');
        const std::optional<std::int64_t> ticks = ParseNumber<std::int64_t>(bytes.substr(0, lineEnd));
        if (ticks && *ticks < DateTime::MAX_TICKS && lineEnd != std::string::npos) {
            snapshot.lastModified = {*ticks};
            snapshot.data = bytes.substr(lineEnd + 1);
        }
    }
}

} // namespace

// Sign-ins are not counted in m_pendingRequests, so this does not wait for them.
void OfflineGamesService::Drain() const {
    Threads::BlockUntil([this] { return m_pendingRequests == 0; }, DRAIN_SECONDS);
}

void OfflineGamesService::Announce(const std::string& request) const {
    if (m_debugLogging) {
        Log::Info("[GamesService] {0}", request);
    }
    OnRequest.Raise(request);
}

// The player and the signed-in flag change only after the delay. A refused sign-in also clears the
// flag, so it ends an earlier session, but it leaves m_player as it was.
Task<bool> OfflineGamesService::SignIn(std::string request, bool allowed) {
    Announce(request);
    co_await Delay(conditions.latencySeconds);
    if (allowed) {
        m_player = {Config::Get("gamesService.playerId"), Config::Get("gamesService.playerName")};
    }
    co_return m_isSignedIn = allowed;
}

template <class T>
Task<T> OfflineGamesService::Serve(std::string request, double latency, T failure, std::function<T()> work) {
    Announce(request);
    // Refusal is settled as the request is made, not after the wait, so signing out meanwhile does
    // not stop it. A request made while signed out also uses up one of the planned failures.
    const bool refused = !m_isSignedIn || conditions.failures > 0;
    conditions.failures = std::max(0, conditions.failures - 1);
    // Counted before the first wait, so that Drain sees a request that has not yet reached its
    // worker.
    ++m_pendingRequests;
    co_await Delay(latency);
    T result = std::move(failure);
    try {
        if (!refused) {
            result = co_await RunOnWorker([&] {
                // A ledger change reads the whole file, alters it and writes it back. Without the
                // lock two workers could start from the same contents and one would lose the
                // other's change.
                const std::lock_guard lock(m_filesLock);
                return work();
            });
        }
    } catch (const std::exception& error) {
        Log::Warning("[GamesService] {0} failed: {1}", request, error.what());
    }
    // Reached after an exception too, since the catch above swallows it; otherwise Drain would go
    // on waiting for a request that had ended.
    --m_pendingRequests;
    co_return result;
}

Task<std::optional<std::vector<AchievementData>>> OfflineGamesService::LoadAchievements() {
    return Serve<std::optional<std::vector<AchievementData>>>(
        "LoadAchievements", conditions.latencySeconds, std::nullopt,
        [this, player = m_player, keys = AchievementKeys()] {
            return OfflineLedger(m_folder).Achievements(player.id, keys);
        });
}

Task<bool> OfflineGamesService::ReportProgress(std::string achievementKey, double percent) {
    return Serve<bool>(Format("ReportProgress {0} {1}", achievementKey, percent), conditions.latencySeconds, false,
                       [=, this, player = m_player] {
                           return OfflineLedger(m_folder).ReportProgress(player.id, achievementKey, percent);
                       });
}

Task<bool> OfflineGamesService::SubmitScore(std::string boardId, std::int64_t score) {
    return Serve<bool>(Format("SubmitScore {0}", score), conditions.latencySeconds, false,
                       [=, this, player = m_player] {
                           return IsBoard(boardId) && OfflineLedger(m_folder).SubmitScore(player, boardId, score);
                       });
}

Task<std::optional<std::vector<LeaderboardScoreData>>>
OfflineGamesService::LoadScores(std::string boardId, ScoresStart start, int rowCount) {
    using Rows = std::optional<std::vector<LeaderboardScoreData>>;
    // A player-centred request carries the player's id to the ledger, which looks for it on the
    // board.
    const std::string around = start == ScoresStart::PlayerCentered ? m_player.id : "";
    return Serve<Rows>(Format("LoadScores {0}", rowCount), conditions.latencySeconds, std::nullopt, [=, this] {
        return IsBoard(boardId) ? Rows(OfflineLedger(m_folder).Scores(boardId, around, rowCount)) : std::nullopt;
    });
}

Task<std::vector<PlayerProfile>> OfflineGamesService::LoadProfiles(std::vector<std::string> userIds) {
    return Serve<std::vector<PlayerProfile>>("LoadProfiles", conditions.latencySeconds, {},
                                             [=, this] { return OfflineLedger(m_folder).Profiles(userIds); });
}

// Shared by Open, Read and Commit: it loads the stored snapshot, then lets `work` adjust or
// replace it. The failure value is chosen up front, so a signed-out caller gets
// AuthenticationError, and a planned failure or an exception gives InternalError.
Task<Snapshot> OfflineGamesService::ServeSnapshot(std::string_view verb, std::string name,
                                                  std::function<void(Snapshot&, const fs::path&)> work) {
    const Snapshot failure{m_isSignedIn ? SnapshotStatus::InternalError : SnapshotStatus::AuthenticationError, name};
    const fs::path file = m_folder / "snapshots" / m_player.id / (name + ".snapshot");
    return Serve<Snapshot>(Format("{0} {1}", verb, name), conditions.snapshotLatencySeconds, failure, [=] {
        // A name with a slash would point into another folder, so it is answered with
        // BadInputError before any file is read or written.
        Snapshot snapshot{Contains(name, "/") ? SnapshotStatus::BadInputError : SnapshotStatus::Success, name};
        if (snapshot.Succeeded()) {
            ReadSnapshotFile(snapshot, file);
            work(snapshot, file);
        }
        return snapshot;
    });
}

Task<Snapshot> OfflineGamesService::Open(std::string name) {
    // Opening gives the time but not the contents; the caller must follow with Read for those.
    return ServeSnapshot("Open", std::move(name), [](Snapshot& snapshot, const fs::path&) { snapshot.data.clear(); });
}

Task<Snapshot> OfflineGamesService::Read(Snapshot opened) {
    // Nothing is left to do here, since ServeSnapshot has already loaded the time and data. Only
    // the name of `opened` is used, so this gives what is stored now, not what was there at Open.
    return ServeSnapshot("Read", opened.name, [](Snapshot&, const fs::path&) {});
}

Task<Snapshot> OfflineGamesService::Commit(Snapshot opened, std::string data) {
    return ServeSnapshot("Commit", opened.name, [data = std::move(data)](Snapshot& snapshot, const fs::path& file) {
        // A later commit is newer, whatever this machine's clock says.
        snapshot.lastModified = std::max(Time::UtcNow(), snapshot.lastModified + TimeSpan{1});
        snapshot.data.clear();
        // The time goes first, on its own line, as ReadSnapshotFile expects; line breaks within
        // the data are kept, because only the first one separates.
        if (!FileHelper::WriteAllTextAtomic(file, Format("{0}\n{1}", snapshot.lastModified.ticks, data))) {
            snapshot.status = SnapshotStatus::InternalError;
        }
    });
}

} // namespace Tovemark::App
