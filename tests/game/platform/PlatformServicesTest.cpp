/*
 * Checks start-up, sign-in, leaderboards, achievements and platform calls as the game uses them
 * through Services, first with the desktop set-up and then with a phone whose games service can be
 * told to fail or to refuse a sign-in. A test prepares stored files and conditions, starts the
 * services and waits for tasks with Finish where they need frames to complete. TakeRequests
 * returns the requests made since it was last called, so tests also call it to discard those of
 * the start-up.
 */
#include "app/offline/OfflineLedger.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Config.h"
#include "engine/os/Machine.h"
#include "game/ServicesTest.h"
#include "game/model/GameStateCore.h"
#include "game/model/definitions/AchievementDefinition.h"
#include "game/platform/local/DummyNameProvider.h"
#include "game/platform/services/AsyncUtils.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

// Turns rows into text of rank, name and value, so that one expectation covers both the content
// and the order of a board.
std::vector<std::string> Describe(const ScoreList& rows) {
    std::vector<std::string> lines;
    for (const ScorePtr& row : rows) {
        lines.push_back(Format("{0} {1} {2}", row->rank(), row->userName(), row->value()));
    }
    return lines;
}

TEST_F(ServicesTest, WaitingCountsPollsInSinglePrecision) {
    int evaluations = 0;
    // The counter only rises, so the condition cannot hold and the wait ends with false. The exact
    // number of evaluations is pinned, because a change in how the waited time is summed would
    // shift it.
    EXPECT_FALSE(Finish(AsyncUtils::WaitUntilAsync([&] { return ++evaluations < 0; }, 4, 100)));
    EXPECT_EQ(evaluations, 42);
}

TEST_F(ServicesTest, AStartUpThatFailsBeginsAgain) {
    m_dataDir.Write("Stats.save", "{bad");
    Services::Initialize();
    RunSeconds(1);
    EXPECT_FALSE(Services::IsInitialized());
    // With the unreadable file gone, start-up succeeds without a second call to Initialize. The
    // single request below shows that the failed attempts did not sign in over and over.
    Services::Save().Delete(SaveGameOption::Stats);
    EXPECT_TRUE(RunUntil(&Services::IsInitialized));
    EXPECT_THAT(TakeRequests(), ElementsAre("SignInSilently"));
}

TEST_F(ServicesTest, MadeUpNamesNeverRepeat) {
    std::set<std::string> names;
    for (int i = 0; i < 255; ++i) {
        names.insert(DummyNameProvider::GetNextName());
    }
    EXPECT_THAT(names, AllOf(SizeIs(255), testing::Contains("Swift Ziza")));
    // After 255 different names the next one carries a number, which keeps it distinct from those
    // already given out.
    EXPECT_THAT(DummyNameProvider::GetNextName(), EndsWith(" 1"));
}

TEST_F(ServicesTest, TheDesktopRanksThePlayerAmongTheDevelopers) {
    StartServices();
    ILeaderboardService& boards = Services::Leaderboards();
    EXPECT_EQ(boards.FetchUserScore("mode_A_A").Get(), nullptr);
    // A lower value ranks better on this board. The first 110000 is taken, 120000 is worse and
    // refused, and an equal 110000 counts as accepted again. The player then stands between 105230
    // and 118130.
    EXPECT_TRUE(boards.PushScore("mode_A_A", 110000).Get());
    EXPECT_FALSE(boards.PushScore("mode_A_A", 120000).Get());
    EXPECT_TRUE(boards.PushScore("mode_A_A", 110000).Get());
    EXPECT_THAT(Describe(boards.FetchScores("mode_A_A", 4, 0).Get()),
                ElementsAre("1 Ines 105230", "2 Player 110000", "3 Maja 118130", "4 Otto 223382"));

    Time::UseVirtualClock(DateTime::FromCalendar(2026, 3, 5, 7, 8, 9) + TimeSpan::FromSeconds(0.5));
    boards.PushScore("other", 5);
    // The stored text is compared literally, so field names, their order and the date format are
    // all fixed. The half second survives as ".5Z", while the developers' rows carry the empty
    // date without a zone.
    EXPECT_THAT(Stored("Leaderboards.save"),
                AllOf(StartsWith(R"({"mode_A_A":[{"leaderboardID":"mode_A_A","userID":"dev_001","userName":"Ines",)"
                                 R"("isDev":true,"value":105230,"rank":1,"date":"0001-01-01T00:00:00"},)"),
                      EndsWith(R"("other":[{"leaderboardID":"other","userID":"player_001","userName":"Player",)"
                               R"("isDev":false,"value":5,"rank":1,"date":"2026-03-05T07:08:09.5Z"}]})")));
}

TEST_F(ServicesTest, UnreadableLocalBoardsFailUntilTheyAreMended) {
    m_dataDir.Write("Leaderboards.save", "{bad");
    StartServices();
    EXPECT_THROW(Services::Leaderboards().PushScore("mode_A_B", 1).Get(), JsonError);
    // A push that cannot read the boards must leave the stored text as it was, or the other scores
    // in it would be lost.
    EXPECT_EQ(Services::Save().Get("Leaderboards"), "{bad");

    Services::Save().Set("Leaderboards", R"({"mode_A_B":[],"mode_A_C":[{"userID":"player_001","value":8}]})");
    // An empty stored board is filled with the four developers. The other board's row has just a
    // user and a value, and still loads.
    EXPECT_THAT(Services::Leaderboards().FetchScores("mode_A_B", 10, 0).Get(), SizeIs(4));
    EXPECT_EQ(Services::Leaderboards().FetchUserScore("mode_A_C").Get()->value(), 8);
}

TEST_F(PhoneServicesTest, WithoutASignInTheDeviceStandsInAndPromptsAreRationed) {
    m_gamesService->conditions.allowsSilentSignIn = m_gamesService->conditions.allowsInteractiveSignIn = false;
    // Before start-up there is a fixed name. Once the silent sign-in has been refused, the name of
    // the device takes its place.
    EXPECT_EQ(Services::Auth().Username(), "Phone User");
    StartServices();
    EXPECT_EQ(Services::Auth().Username(), Machine::Name());
    EXPECT_FALSE(Finish(Services::Auth().ForceReauthenticateAsync()));
    EXPECT_THAT(TakeRequests(), ElementsAre("SignInSilently", "SignInInteractively"));

    // Time has to pass after the refused prompt before the player may be asked again.
    RunSeconds(5);
    m_gamesService->conditions.allowsInteractiveSignIn = true;
    const Task<bool> first = Services::Auth().ForceReauthenticateAsync();
    EXPECT_TRUE(Finish(Services::Auth().EnsureAuthenticatedAsync()));
    EXPECT_TRUE(first.Get());
    // Both calls were waiting at the same time and shared one prompt, and both succeed with it.
    EXPECT_THAT(TakeRequests(), ElementsAre("SignInInteractively"));
    EXPECT_EQ(Services::Auth().UserID(), "player_001");
}

TEST_F(PhoneServicesTest, ASignOutIsNoticedEvenWhilePaused) {
    StartServices();
    Time::SetScale(0);
    m_gamesService->SignOut();
    const double before = Time::RealTime();
    // Time scale is 0, so the check has to go by real time. The sign-out is noticed and mended
    // after about 5 seconds of it.
    EXPECT_TRUE(RunUntil([&] {
        Services::Tick();
        return m_gamesService->IsSignedIn();
    }));
    EXPECT_NEAR(Time::RealTime() - before, 5, 0.2);
}

TEST_F(PhoneServicesTest, AchievementsAreReportedWithOneRetry) {
    AddAsset("Cans.yaml", "{type: AchievementDefinition, m_PlayStoreKey: cans, m_isScalar: true, m_endValue: 1000}");
    AddAsset("Keyless.yaml", "{type: AchievementDefinition}");
    const auto cans = Assets::Load<AchievementDefinition>("Cans.yaml");
    const auto keyless = Assets::Load<AchievementDefinition>("Keyless.yaml");
    StartServices();
    TakeRequests();
    IPlatformService& platform = Services::Platform();

    // Without a store key there is nothing to report to, so this fails and leaves no request in
    // the list below.
    EXPECT_FALSE(Finish(platform.ReportAchievementProgress(keyless, true)));
    // One failure is covered by signing in and trying again. With two, the second attempt fails as
    // well, and the report gives up.
    m_gamesService->conditions.failures = 1;
    EXPECT_TRUE(Finish(platform.ReportAchievementProgress(cans, 250.f)));
    m_gamesService->conditions.failures = 2;
    EXPECT_FALSE(Finish(platform.ReportAchievementProgress(cans, true)));
    // A scalar value is sent as a percentage of its end value, 250 / 1000 = 25, and a plain true
    // is sent as 100.
    EXPECT_THAT(TakeRequests(),
                ElementsAre("ReportProgress cans 25", "SignInInteractively", "ReportProgress cans 25",
                            "ReportProgress cans 100", "SignInInteractively", "ReportProgress cans 100"));

    const AchievementList states = Finish(platform.GetAchievements({keyless, cans}));
    // The keyless achievement is left out of the answer. The other one still stands at 25, because
    // the report of 100 never got through.
    ASSERT_THAT(states, SizeIs(1));
    EXPECT_EQ(states[0]->percentCompleted(), 25);
}

TEST_F(PhoneServicesTest, BoardsAreNamedPagedAndCached) {
    for (int i = 1; i <= 4; ++i) {
        // Writes four rivals with 100 to 400 points into the ledger behind the games service,
        // under the board id from the configuration, before the services start.
        App::OfflineLedger(m_dataDir.Path() / "GamesService")
            .SubmitScore({Format("p{0}", i), Format("Rival{0}", i)}, Config::Get("gamesService.boards.mode_A_A"),
                         i * 100);
    }
    StartServices();
    ILeaderboardService& boards = Services::Leaderboards();
    EXPECT_EQ(Finish(boards.FetchUserScore("mode_A_A")), nullptr);
    // Two rows from offset 1 are the ranks 2 and 3.
    EXPECT_THAT(Describe(Finish(boards.FetchScores("mode_A_A", 2, 1))), ElementsAre("2 Rival2 200", "3 Rival3 300"));
    TakeRequests();
    // Within the cache's lifetime even a request for ten rows from the top gets the two cached
    // rows, and no request goes out.
    EXPECT_THAT(Finish(boards.FetchScores("mode_A_A", 10, 0)), SizeIs(2));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    EXPECT_TRUE(Finish(boards.PushScore("mode_A_A", 350)));
    // 350 falls between 300 and 400, and lower is better, so the player comes fourth.
    EXPECT_THAT(Describe({Finish(boards.FetchUserScore("mode_A_A"))}), ElementsAre("4 Player 350"));

    m_gamesService->conditions.failures = 2;
    EXPECT_THAT(Finish(boards.FetchScores("mode_A_A", 10, 0)), IsEmpty());
    EXPECT_THAT(Finish(boards.FetchScores("mode_A_A", 10, 0)), SizeIs(2));
    // After this the cached rows have expired, and the four rivals and the player come back as
    // five rows.
    RunSeconds(61);
    EXPECT_THAT(Finish(boards.FetchScores("mode_A_A", 10, 0)), SizeIs(5));

    EXPECT_FALSE(Finish(boards.PushScore("mode_A_Q", 1)));
    EXPECT_THAT(m_log.Errors(), testing::Contains(HasSubstr("mode_A_Q not present in converted!")));
}

TEST_F(PhoneServicesTest, ReachesTheStoreTheShareSheetAndTheKeyOverlay) {
    StartServices();
    // Sharing needs a picture, so without a path the dialog is not opened.
    EXPECT_FALSE(Services::Platform().OpenShareDialog("", "", ""));
    EXPECT_TRUE(Services::Platform().OpenShareDialog("", "", "picture.png"));
    EXPECT_TRUE(Services::Platform().OpenStorePage());
    // Both requests report success, although the second one gets no ReviewInfo, as the log shows.
    // True therefore does not mean that a prompt appeared.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Services::Platform().RequestReview());
        RunFrames(5);
    }
    // The signal is raised by hand, so the key overlay can be tested without playing a level:
    // loading one switches it to Gameplay, and the pause menu switches it back.
    GameStateCore::OnGameStateChanged.Invoke(nullptr, GameState::LevelLoading);
    GameStateCore::OnGameStateChanged.Invoke(nullptr, GameState::PauseMenu);

    std::vector<std::string> lines = m_log.Lines(LogLevel::Info);
    std::erase_if(
        lines, [](const std::string& line) { return !line.starts_with("[Phone]") && !line.starts_with("[Android"); });
    EXPECT_THAT(lines,
                ElementsAre(EndsWith("overlay: Menu"), EndsWith("'Share.png'"), HasSubstr("market://details?id=games."),
                            EndsWith("Review prompt"), EndsWith("returned no ReviewInfo."),
                            EndsWith("overlay: Gameplay"), EndsWith("overlay: Menu")));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
