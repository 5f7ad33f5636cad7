/*
 * Checks how save documents travel between the data directory and a cloud that is a folder of
 * snapshot files. A snapshot holds a time on its first line and the document text after it, while
 * CloudSyncMeta.dat holds the time last taken for a key. The tests lay out files and service
 * conditions first, since StartServices is what compares the two, then move the clock and look at
 * the commits and files that result.
 */
#include "engine/assets/Config.h"
#include "engine/os/Application.h"
#include "game/ServicesTest.h"

#include <sys/wait.h>

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

struct CloudThreadTest : PhoneServicesTest {
    static constexpr const char* STATS_SNAPSHOT = "GamesService/snapshots/player_001/Stats.snapshot";

    // The doubled braces are literal ones for Format, so Shoes(2) gives {"m_TotalShoeCount":2}.
    static std::string Shoes(int count) { return Format(R"({{"m_TotalShoeCount":{0}}})", count); }

    /// Flushes on a worker, and gives the commits that followed.
    std::vector<std::string> SaveNow() {
        SaveGameScheduler::RequestSave(SaveGameOption::All, SchedulePriority::High);
        RunSeconds(0.5);
        std::vector<std::string> requests = TakeRequests();
        // Other service requests are dropped, so a test that expects an empty list only rules out
        // commits.
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("Commit"); });
        return requests;
    }
};

TEST_F(CloudThreadTest, ProgressTravelsBetweenTwoDataDirectories) {
    const TempFolder otherPhone;
    // The child process plays the second phone, as the services and the application paths are
    // global to a process.
    if (fork() == 0) {
        // Both processes must share one cloud folder, so it is pinned to the parent's directory
        // while the child's own data path points elsewhere.
        Config::Set("gamesService.dir", m_dataDir.Path() / "GamesService");
        ApplicationInfo info = Application::Info();
        info.persistentDataPath = otherPhone.Path();
        Application::Initialize(info);
        App::InstallProfile(App::Profile::Phone);
        StartServices();
        LevelData::GetLevelById(5, true)->SetBestTime(TimeSpan::FromSeconds(3));
        // Goes past the grace after a start, during which changed keys are not uploaded.
        Skip(21);
        SaveGameScheduler::HandleQuit();
        Application::OnQuitting.Raise();
        // Ends the child without running destructors or returning to the test runner, which would
        // otherwise go on with the remaining tests twice.
        _exit(0);
    }
    // The parent may only start once the child has ended, or it could load before the snapshot is
    // there.
    wait(nullptr);
    StartServices();
    ASSERT_NE(LevelData::GetLevelById(5), nullptr);
    EXPECT_EQ(LevelData::GetLevelById(5)->BestTimeMilliseconds(), 3000);
    EXPECT_EQ(Stored("Levels.save"), Files::Read(otherPhone.Path() / "Levels.save"));
}

TEST_F(CloudThreadTest, OnlyANewerSnapshotIsTakenAndItsTimeFollowsItsText) {
    // Blanks around a number are accepted, while the line without a key and the time that is no
    // number are dropped. Stats at 10 is older than its snapshot at 11, and Settings at 50 equals
    // its snapshot, so only the former is replaced.
    m_dataDir.Write("CloudSyncMeta.dat", "Settings= 50 \n=3\nLevels=soon\nStats=10");
    m_dataDir.Write("Stats.save", Shoes(1));
    m_dataDir.Write(STATS_SNAPSHOT, "11\n" + Shoes(2));
    m_dataDir.Write("GamesService/snapshots/player_001/Settings.snapshot", "50\n{\"m_Quality\":0}");
    m_dataDir.Write("GamesService/snapshots/player_001/Levels.snapshot", "7\n{\"List\":[{\"m_Id\":1}]}");
    // Turns Levels.save into a directory, so the snapshot's text cannot be stored. The level is
    // still loaded, but no time for Levels may be noted, or the next start would take the snapshot
    // for known.
    m_dataDir.Write("Levels.save/in the way", "");
    StartServices();
    EXPECT_EQ(SaveGame::Stats()->TotalShoeCount(), 2);
    EXPECT_EQ(Stored("Stats.save"), Shoes(2));
    EXPECT_EQ(SaveGame::Settings()->Quality(), Quality::Medium);
    EXPECT_EQ(SaveGame::Levels()->Count(), 1);
    EXPECT_EQ(Stored("CloudSyncMeta.dat"), "Settings=50\nStats=11");
}

TEST_F(CloudThreadTest, ASnapshotThatArrivesAfterTheLoadIsLeftForTheNextStart) {
    m_dataDir.Write("Stats.save", Shoes(1));
    m_dataDir.Write(STATS_SNAPSHOT, "11\n" + Shoes(2));
    m_gamesService->conditions.snapshotLatencySeconds = 4;
    StartServices();
    EXPECT_NEAR(Time::RealTime(), 6.2, 0.3);
    Skip(25);
    m_gamesService->conditions.snapshotLatencySeconds = 0;
    SaveGame::Stats()->SetHasWonFirstBoss(true);
    SaveGame::Settings()->SetRumbleEnabled(false);
    // Both documents changed, yet Stats is held back: its snapshot was never merged, and a commit
    // would replace the count of 2 in the cloud.
    EXPECT_THAT(SaveNow(), ElementsAre("Commit Settings"));
    EXPECT_EQ(Stored(STATS_SNAPSHOT), "11\n" + Shoes(2));
    // Without a noted time the snapshot still counts as newer at the next start.
    EXPECT_THAT(Stored("CloudSyncMeta.dat"), Not(HasSubstr("Stats")));
}

TEST_F(CloudThreadTest, UploadsChangedKeysAfterTheGraceAndAtMostEveryNinetySeconds) {
    StartServices();
    SaveGame::Stats()->SetTotalShoeCount(1);
    SaveGame::Settings()->SetRumbleEnabled(false);
    Skip(10);
    EXPECT_THAT(SaveNow(), IsEmpty());
    Skip(15);
    m_gamesService->conditions.failures = 1;
    EXPECT_THAT(SaveNow(), ElementsAre("Commit Stats"));
    // With the half second inside SaveNow this is about 80 seconds after the commit, still short
    // of ninety. The 15 seconds further down bring it to about 96.
    Skip(80);
    EXPECT_THAT(SaveNow(), IsEmpty());
    Skip(15);
    EXPECT_THAT(SaveNow(), ElementsAre("Commit Settings"));
}

TEST_F(CloudThreadTest, PauseUploadsAtOnceAndWaitsHalfASecondAtMost) {
    StartServices();
    Skip(21);
    SaveGame::Stats()->SetTotalShoeCount(1);
    SaveGameScheduler::HandlePause();
    EXPECT_THAT(Stored(STATS_SNAPSHOT), HasSubstr(":1,"));

    // The answer now takes longer than a pause may block, so HandlePause returns after 0.5 seconds
    // with the local file written, and the upload completes later. It also follows the first pause
    // directly, so pausing does not wait for the ninety seconds.
    m_gamesService->conditions.snapshotLatencySeconds = 1;
    SaveGame::Stats()->SetTotalShoeCount(2);
    const double before = Time::RealTime();
    SaveGameScheduler::HandlePause();
    EXPECT_NEAR(Time::RealTime() - before, 0.5, 0.02);
    EXPECT_THAT(Stored("Stats.save"), HasSubstr(":2,"));
    RunSeconds(2);
    EXPECT_THAT(Stored(STATS_SNAPSHOT), HasSubstr(":2,"));
}

TEST_F(CloudThreadTest, SignedOutItIsThePlainFileStore) {
    m_gamesService->conditions.allowsSilentSignIn = m_gamesService->conditions.allowsInteractiveSignIn = false;
    StartServices();
    // Waits out the grace, so that the missing commits can only come from being signed out.
    Skip(30);
    SaveGame::Stats()->SetTotalShoeCount(1);
    EXPECT_THAT(SaveNow(), IsEmpty());
    EXPECT_THAT(Stored("Stats.save"), HasSubstr(":1,"));
    EXPECT_THAT(m_log.Warnings(), ElementsAre("Not authenticated cloud save is disabled"));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
