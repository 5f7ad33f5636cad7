/*
 * Connects the phone's shell and the games service to the game's platform calls, and turns
 * exceptions into false, null or empty results plus a log line. Board reads go through a cache
 * entry per board name, with separate waits for the score list and the player's own score. A read
 * starts its wait first, then asks the service and stores the answer only on success. A successful
 * PushScore ends both waits, so the next reads go to the service again.
 */
#include "game/platform/games/AndroidPlatformService.h"

#include "engine/assets/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/platform/games/KeyMappingManager.h"
#include "game/platform/games/SignInRetry.h"
#include "game/platform/services/AsyncUtils.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr int ROWS_AROUND_PLAYER = 5;

// Call it only inside a catch block, since it logs the exception being handled at that moment.
void LogFailure() {
    Log::Error(MessageOf(std::current_exception()));
}

bool Attempt(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogFailure();
        return false;
    }
}

Task<> LogAuthentication() {
    const auto isOver = [] { return Services::Auth().IsInitialized(); };
    if (!co_await AsyncUtils::WaitUntilAsync(isOver, AndroidPlatformService::AuthWaitTimeoutSeconds, 100)) {
        Log::Warning("[AndroidPlatformService] Timed out waiting autthentication");
    }
    // Reached after a timeout as well, so the log then shows the state at that moment.
    Log::Info("Authentication result: {0}", Services::Auth().IsAuthenticated());
}

/// The games service's id of a board. An unknown name is passed on, for the service to reject.
std::string GetID(const std::string& leaderboardName) {
    try {
        return Config::Get("gamesService.boards." + leaderboardName);
    } catch (const std::out_of_range&) {
        Log::Error("[AndroidPlatformService] Leaderboard name: {0} not present in converted!", leaderboardName);
        return leaderboardName;
    }
}

/// Whether the service may be asked now. If so the wait for the next read begins, even should this one fail.
bool BeginRead(double& nextReadTime) {
    if (nextReadTime > Time::UnscaledNow()) {
        return false;
    }
    nextReadTime = Time::UnscaledNow() + AndroidPlatformService::FetchScoreWaitTime;
    return true;
}

} // namespace

void AndroidPlatformService::Initialize() {
    if (!IsInitialized()) {
        GamesPlatformService::Initialize();
        // Not awaited: startup goes on while authentication may still be pending, and the task
        // only writes to the log.
        LogAuthentication();
        KeyMappingManager::Initialize(*m_shell);
    }
}

bool AndroidPlatformService::OpenStorePage() {
    return Attempt([this] { m_shell->View("market://details?id=" + Config::Get("gamesService.applicationId")); });
}

bool AndroidPlatformService::RequestReview() {
    // True means that the flow could be started. Whatever fails later is logged in RunReviewFlow
    // and does not change this answer.
    return Attempt([this] { RunReviewFlow(); });
}

Task<> AndroidPlatformService::RunReviewFlow() {
    try {
        if (const std::optional<std::string> reviewInfo = co_await m_shell->RequestReviewFlow()) {
            co_await m_shell->LaunchReviewFlow(*reviewInfo);
        } else {
            Log::Info("[AndroidPlatformService] RequestReview: requestReviewFlow failed or returned no ReviewInfo.");
        }
    } catch (...) {
        LogFailure();
    }
}

bool AndroidPlatformService::OpenShareDialog(const std::string& text, const std::string& url,
                                             const std::string& image) {
    if (text.empty() && url.empty() && image.empty()) {
        return false;
    }
    return Attempt([&] { m_shell->Share({text, url, image, image.empty() ? "" : "Share.png"}); });
}

Task<bool> AndroidPlatformService::PushScore(std::string leaderboardID, std::int64_t score) {
    try {
        if (co_await WithSignInRetry([&] { return m_games->SubmitScore(GetID(leaderboardID), score); })) {
            CachedLeaderboardData& cache = m_leaderboardCache[leaderboardID];
            // Zero ends both waits; otherwise reads could return scores from before this push for
            // up to 60 seconds.
            cache.NextFetchScoreTimestamp = cache.NextUserFetchScoreTimestamp = 0;
            co_return true;
        }
    } catch (...) {
        LogFailure();
    }
    co_return false;
}

Task<ScoreList> AndroidPlatformService::FetchScores(std::string leaderboardID, int take, int skip) {
    // A std::map keeps references to its elements valid when others are added, so this one holds
    // across the awaits below even if another board is first used meanwhile.
    CachedLeaderboardData& cache = m_leaderboardCache[leaderboardID];
    // As the wait begins before the request is sent, a second call made while the first is pending
    // gets the cached list and sends nothing.
    if (!BeginRead(cache.NextFetchScoreTimestamp)) {
        co_return cache.CachedScores;
    }
    try {
        const auto load = [&] {
            // Rows are counted from the top, so the skipped ones must be requested too: skip 10
            // and take 5 ask for 15 rows. The minimum of 1 covers a sum of zero or less.
            return m_games->LoadScores(GetID(leaderboardID), ScoresStart::Top, std::max(1, skip + take));
        };
        if (std::optional<Rows> rows = co_await WithSignInRetry(load)) {
            // The clamp keeps erase in range when fewer rows arrive: with 8 rows and skip 10, all
            // 8 are removed.
            rows->erase(rows->begin(), rows->begin() + std::clamp<std::ptrdiff_t>(skip, 0, std::ssize(*rows)));
            co_await LoadDisplayNames(*rows);
            // Cleared only once the names have loaded, so an earlier failure keeps the previous
            // list for calls made during the wait.
            cache.CachedScores.clear();
            for (const LeaderboardScoreData& row : *rows) {
                cache.CachedScores.push_back(std::make_shared<LeaderboardScoreData>(row));
            }
            co_return cache.CachedScores;
        }
    } catch (...) {
        LogFailure();
    }
    // The failing call itself gets an empty list, not the cached one.
    co_return {};
}

Task<> AndroidPlatformService::LoadDisplayNames(Rows& rows) {
    std::vector<std::string> ids;
    for (const LeaderboardScoreData& row : rows) {
        // Asks for each id once, even if several rows share it, and leaves out rows that have
        // none.
        if (!row.userID().empty() && std::ranges::count(ids, row.userID()) == 0) {
            ids.push_back(row.userID());
        }
    }
    if (ids.empty()) {
        co_return;
    }
    const std::vector<PlayerProfile> profiles = co_await m_games->LoadProfiles(ids);
    for (const PlayerProfile& profile : profiles) {
        for (LeaderboardScoreData& row : rows) {
            if (!profile.id.empty() && row.userID() == profile.id) {
                row.SetUserName(profile.displayName);
            }
        }
    }
}

Task<ScorePtr> AndroidPlatformService::FetchUserScore(std::string leaderboardID) {
    CachedLeaderboardData& cache = m_leaderboardCache[leaderboardID];
    if (!BeginRead(cache.NextUserFetchScoreTimestamp)) {
        co_return cache.CachedUserScore;
    }
    try {
        if (const std::optional<ScorePtr> row =
                co_await WithSignInRetry([&] { return LoadUserScoreOnce(GetID(leaderboardID)); })) {
            // An outer none is a failure and leaves the cache alone. A null pointer inside it
            // means that the player has no row, and that answer is cached too.
            co_return cache.CachedUserScore = *row;
        }
    } catch (...) {
        LogFailure();
    }
    co_return nullptr;
}

Task<std::optional<ScorePtr>> AndroidPlatformService::LoadUserScoreOnce(std::string boardId) {
    const PlayerProfile player = m_games->LocalUser();
    // Without this check an empty id could match a row that has no user id.
    if (player.id.empty()) {
        co_return ScorePtr();
    }
    std::optional<Rows> rows = co_await m_games->LoadScores(boardId, ScoresStart::PlayerCentered, ROWS_AROUND_PLAYER);
    if (!rows) {
        co_return std::nullopt;
    }
    // The service returns a page of rows around the player, so the player's own is picked out by
    // id.
    const auto own = std::ranges::find(*rows, player.id, &IScore::userID);
    if (own == rows->end()) {
        co_return ScorePtr();
    }
    own->SetUserName(player.displayName);
    co_return std::make_shared<LeaderboardScoreData>(*own);
}

} // namespace Tovemark::Games::Brantlow::Game
