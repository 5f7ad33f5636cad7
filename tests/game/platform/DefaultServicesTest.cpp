#include "engine/core/Threads.h"
#include "engine/os/Preferences.h"
#include "game/ServicesTest.h"
#include "game/platform/local/DefaultAuthService.h"
#include "game/platform/local/DefaultPlatformService.h"
#include "game/save/storage/DefaultSaveService.h"


namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

/// A build with no games service: the default sign-in, platform and preference store.
struct DefaultServicesTest : ServicesTest {
    DefaultServicesTest() {
        auto auth = std::make_unique<DefaultAuthService>();
        m_auth = auth.get();
        Services::CreateAtLoad({.auth = std::move(auth),
                                .platform = std::make_unique<DefaultPlatformService>(),
                                .save = std::make_unique<DefaultSaveService>()});
    }

    DefaultAuthService* m_auth;
};

TEST_F(DefaultServicesTest, TheGameStartsWithoutAPlatformAndItsBoardsTakeNothing) {
    StartServices();
    EXPECT_TRUE(Services::Platform().IsInitialized());
    EXPECT_FALSE(Services::Auth().IsAuthenticated());
    EXPECT_FALSE(Finish(Services::Auth().EnsureAuthenticatedAsync()));

    // The platform claims the boards, so the local ones stand aside and nothing is kept.
    ILeaderboardService& boards = Services::Leaderboards();
    EXPECT_EQ(&boards, static_cast<ILeaderboardService*>(&Services::Platform()));
    EXPECT_FALSE(Finish(boards.PushScore("mode_A_A", 5000)));
    EXPECT_THAT(Finish(boards.FetchScores("mode_A_A", 10, 0)), IsEmpty());
    EXPECT_EQ(Finish(boards.FetchUserScore("mode_A_A")), nullptr);
    EXPECT_FALSE(Services::Save().Has("Leaderboards"));

    Services::Platform().Dispose();
    EXPECT_FALSE(Services::Platform().IsInitialized());
}

TEST_F(DefaultServicesTest, TheSaveGameLivesInThePreferencesAndWorkersReachThemThroughTheMainThread) {
    StartServices();
    LevelData::GetLevelById(3, true)->SetIsUnlocked(true);
    SaveGame::Save(SaveGameOption::Levels, true, false);
    EXPECT_THAT(Preferences::Get("Levels"), HasSubstr(R"("m_Id":3)"));
    // The forced save is flushed by a worker, which has the main thread write the preferences file.
    ASSERT_TRUE(RunUntil([this] { return Stored("Preferences.json").find(R"(\"m_Id\":3)") != std::string::npos; }));
    EXPECT_EQ(Stored("Levels.save"), "<none>");

    ISaveService& store = Services::Save();
    std::atomic<bool> done = false;
    std::string seen;
    // A pool worker, which the virtual clock waits for, so that frames do not outrun it.
    Threads::RunOnWorker([&] {
        store.Set("AnalyticsEventQueue", "[1]");
        seen = store.Get("AnalyticsEventQueue");
        store.Delete("Stats");
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done.load(); }));
    EXPECT_EQ(seen, "[1]");
    EXPECT_FALSE(Preferences::Has("Stats"));
    EXPECT_FALSE(store.Has(""));
    EXPECT_TRUE(store.RestoreFromBackup());
}

TEST_F(DefaultServicesTest, AMadeUpPlayerHasANameOfItsOwnAndStaysSignedOut) {
    std::set<std::string> names;
    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        m_auth->GenerateDummyUser();
        names.insert(m_auth->Username());
        ids.insert(m_auth->UserID());
        EXPECT_THAT(m_auth->UserID(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    }
    EXPECT_THAT(names, SizeIs(20));
    EXPECT_THAT(ids, SizeIs(20));
    EXPECT_FALSE(m_auth->IsAuthenticated());
    EXPECT_FALSE(Finish(m_auth->ForceReauthenticateAsync()));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
