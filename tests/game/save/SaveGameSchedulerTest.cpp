/*
 * Tests when changed records reach the disk and what happens when that collides with other work.
 * Setters mark a document dirty, RequestSave may start a flush on a worker, and a timer picks up
 * what is left. The tests drive this with simulated time, then read the stored file back.
 * HandleQuit is the last step, as it writes the remaining changes and shuts the scheduler down.
 */
#include "game/ServicesTest.h"
#include "game/save/storage/FileHelper.h"

#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using enum SaveGameOption;
using enum SchedulePriority;

struct SchedulerThreadTest : ServicesTest {
    SchedulerThreadTest() { StartServices(); }

    // Gives -1 while there is no file, which differs from a stored count of 0.
    int StoredShoes() const {
        const std::string text = Stored("Stats.save");
        return text == "<none>" ? -1 : Json::Parse(text).At("m_TotalShoeCount").AsInt();
    }
};

TEST_F(SchedulerThreadTest, PrioritiesAndTheTimerDecideWhenItIsWritten) {
    SaveGame::Stats()->SetTotalShoeCount(1);
    // Medium is refused this soon after the start, so the timer has to write, between 299 and 301
    // seconds.
    EXPECT_FALSE(SaveGameScheduler::RequestSave(Stats, Medium));
    RunFrames(2);
    Skip(299);
    EXPECT_EQ(StoredShoes(), -1);
    Skip(2);
    EXPECT_EQ(StoredShoes(), 1);

    SaveGame::Stats()->SetTotalShoeCount(2);
    Skip(50);
    // Medium depends on the time since the last write: about 50 seconds are too few, 200 are
    // enough.
    EXPECT_FALSE(SaveGameScheduler::RequestSave(Stats, Medium));
    Skip(150);
    EXPECT_TRUE(SaveGameScheduler::RequestSave(Stats, Medium));
    RunFrames(2);
    EXPECT_EQ(StoredShoes(), 2);
}

TEST_F(SchedulerThreadTest, QuittingDuringAFlushKeepsTheLaterChanges) {
    static std::atomic<bool> isWriting;
    FileHelper::Replace = [](const auto& from, const auto& to) {
        // Only the first replacement is slowed down. The exchange lets later ones, such as the one
        // at quitting, pass directly.
        if (!isWriting.exchange(true)) {
            Threads::Wake();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        Files::Replace(from, to);
    };
    SaveGame::Stats()->SetTotalShoeCount(1);
    SaveGameScheduler::RequestSave(Stats, High);
    ASSERT_TRUE(Threads::BlockUntil([] { return isWriting.load(); }, 5));
    SaveGame::Stats()->SetTotalShoeCount(2);
    // A second flush does not start while one is running, so the count of 2 stays dirty and
    // HandleQuit has to wait and write it.
    EXPECT_EQ(SaveGameScheduler::Flush(), None);

    SaveGameScheduler::HandleQuit();
    EXPECT_EQ(StoredShoes(), 2);
    EXPECT_FALSE(SaveGameScheduler::IsInitialized());
}

TEST_F(SchedulerThreadTest, AFullDiskLeavesTheOldFileAndTheSaveIsRetried) {
    SaveGame::Stats()->SetTotalShoeCount(1);
    SaveGameScheduler::Flush();

    // Exceeding the file size limit would end the process by this signal. Ignored, it turns into a
    // failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Twenty bytes are less than the Stats document needs. The hard limit is kept, so the soft one
    // can be raised again below.
    const rlimit full{20, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    SaveGame::Stats()->SetTotalShoeCount(2);
    SaveGameScheduler::RequestSave(Stats, High);
    RunFrames(2);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(StoredShoes(), 1);
    EXPECT_THAT(m_log.Errors(), ElementsAre(StartsWith("Failed to save file '")));

    // The failed document stayed dirty, so the timer writes it without a new request.
    Skip(301);
    EXPECT_EQ(StoredShoes(), 2);
}

TEST_F(SchedulerThreadTest, RecordsMayChangeWhileFlushesRun) {
    for (int i = 1; i <= 300; ++i) {
        // The remainder runs from 0 to 39, hence the 40 levels at the end, changed while a worker
        // may be writing them.
        LevelData::GetLevelById(i % 40, true)->SetShoesUsed(i);
        SaveGame::Stats()->SetTotalShoeCount(i);
        SaveGameScheduler::RequestSave(All, High);
        if (i % 50 == 0) {
            SaveGame::Save(Settings, true);
            SaveGameScheduler::HandlePause();
        }
        Threads::Pump();
    }
    SaveGameScheduler::HandleQuit();
    EXPECT_EQ(StoredShoes(), 300);
    EXPECT_EQ(Json::Parse(Stored("Levels.save")).At("List").AsArray().size(), 40);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
