/*
 * Tests the records behind the save documents: their exact text, which changes save and signal,
 * and how loading deals with damage. The first access to a record loads the documents and raises
 * the update signals, so the order of Listen and that first access decides what a test hears.
 * Files are written beforehand, as a loaded document is not read again until Init or Reset.
 * Changes stay in memory until a flush or HandleQuit, after which the stored text is compared.
 */
#include "game/ServicesTest.h"
#include "game/foundation/ActionQueue.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using enum SaveGameOption;

// The ids are out of order on purpose, which shows whether a list that was read is left as it is.
constexpr const char* GOOD_LEVELS = R"({"List":[{"m_Id":9,"m_IsUnlocked":true},{"m_Id":4}]})";

struct SaveGameTest : ServicesTest {
    // The handlers keep a reference to the caller's list, so it has to live as long as signals are
    // raised. The name is copied, because the parameter is gone by then.
    static void Listen(std::vector<std::string>& heard) {
        const auto listen = [&](Signal<SaveGameOption>& signal, std::string name) {
            signal += [&heard, name](const Sender&, SaveGameOption) {
                // A signal raised on a worker is recorded under another name, so it fails the
                // comparison instead of passing unnoticed.
                heard.push_back(Threads::IsMain() ? name : "off main");
            };
        };
        listen(SaveGameEvents::OnUpdatedLevel, "level");
        listen(SaveGameEvents::OnUpdatedStats, "stats");
        listen(SaveGameEvents::OnUpdatedSettings, "settings");
        listen(SaveGameEvents::OnUpdatedSaveGame, "any");
    }
};

TEST_F(SaveGameTest, WritesTheDocumentsByteForByte) {
    const auto level = LevelData::GetLevelById(7, true);
    level->SetTaskTwoCompleted(true);
    // Milliseconds are cut off, not rounded: 1.2349 seconds are stored as 1234.
    level->SetBestTime(TimeSpan::FromSeconds(1.2349));
    // Claims only what is completed, so of the three claimed flags just the second becomes true.
    level->ClaimTasks();
    SaveGame::Stats()->UnlockWorld('B');
    // Unlocking a world twice adds it once, and 'A' is there from the start, which gives "AB".
    // Setting a variable again likewise replaces its value.
    SaveGame::Stats()->UnlockWorld('B');
    SaveGame::Stats()->SetVariable("Cans", 5);
    SaveGame::Stats()->SetVariable("Cans", 6);
    SaveGame::Settings()->SetInputMappings(R"({"bindings":[]})");
    EXPECT_EQ(Stored("Levels.save"), "<none>");

    EXPECT_EQ(SaveGameScheduler::Flush(), All);
    EXPECT_EQ(Stored("Levels.save"),
              R"({"List":[{"m_Id":7,"m_IsUnlocked":false,"m_TaskOneCompleted":false,"m_TaskTwoCompleted":true,)"
              R"("m_TaskThreeCompleted":false,"m_TaskOneCompletedClaimed":false,"m_TaskTwoCompletedClaimed":true,)"
              R"("m_TaskThreeCompletedClaimed":false,"m_BestTime":1234,"m_ShoesUsed":0}]})");
    EXPECT_EQ(Stored("Stats.save"),
              R"({"m_TotalShoeCount":0,"m_TotalVariables":[{"Key":"Cans","Value":6}],"m_UnlockedWorlds":"AB",)"
              R"("m_IsGameModeUnlocked":false,"m_HasWonFirstBoss":false,"m_HasCompletedHouseLevel":false})");
    // Floats are written in their short form, 0.8, and the input mappings are a string that itself
    // holds JSON, so their quotes are escaped.
    EXPECT_EQ(Stored("Settings.save"),
              R"({"m_MasterVolume":0.8,"m_MusicVolume":1.0,"m_SoundVolume":1.0,"m_RumbleEnabled":true,)"
              R"("m_MotionControlEnabled":false,"m_ScreenShakeEnabled":true,"m_GuidelinesEnabled":true,)"
              R"("m_ShoeHUDEnabled":true,"m_StatisticsEnabled":true,"m_Quality":1,"m_WindowMode":1,)"
              R"("m_WindowResolution":6,"m_EffectMode":2,"m_InputMappings":"{\"bindings\":[]}"})");
}

TEST_F(SaveGameTest, OnlyARealChangeSavesAndSignals) {
    std::vector<std::string> heard;
    Listen(heard);
    // This is a different float from the default 0.8, but close enough to count as the same
    // volume.
    SaveGame::Settings()->SetMasterVolume(0.8000001f);
    SaveGame::Settings()->SetRumbleEnabled(true);
    // Without the second argument a missing level is not created, so looking for it changes
    // nothing.
    EXPECT_EQ(LevelData::GetLevelById(1), nullptr);
    // These come from loading alone. The exchange empties the list, so that the next check sees
    // only the real change.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("level", "stats", "settings", "any"));
    EXPECT_FALSE(SaveGameScheduler::IsDirty());

    SaveGame::Settings()->SetMasterVolume(0.5f);
    EXPECT_THAT(heard, ElementsAre("settings", "any"));
    EXPECT_EQ(SaveGameScheduler::DirtyData(), Settings);
}

TEST_F(SaveGameTest, ClaimingStickersIsSavedWithoutASignal) {
    m_dataDir.Write("Levels.save", R"({"List":[{"m_Id":1,"m_TaskOneCompleted":true}]})");
    // Loads before listening, which keeps the signals of the load out of the list.
    const auto level = LevelData::GetLevelById(1);
    std::vector<std::string> heard;
    Listen(heard);
    level->ClaimTasks();
    // The claim raised no signal but must still have marked the document dirty, or quitting would
    // not write it.
    SaveGameScheduler::HandleQuit();
    EXPECT_THAT(Stored("Levels.save"), HasSubstr(R"("m_TaskOneCompletedClaimed":true)"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SaveGameTest, AReadListKeepsItsOrderAndANewOneSortsItself) {
    m_dataDir.Write("Levels.save", GOOD_LEVELS);
    const auto idsAfterAdding = [](std::initializer_list<int> added) {
        for (const int id : added) {
            LevelData::GetLevelById(id, true);
        }
        std::vector<int> ids;
        std::ranges::transform(*SaveGame::Levels(), std::back_inserter(ids), &LevelData::Id);
        return ids;
    };
    // The new level goes to the end of a list that came from a file. After Reset the list starts
    // empty and is kept in order of id, so 5 and 2 become 2 and 5.
    EXPECT_THAT(idsAfterAdding({1}), ElementsAre(9, 4, 1));
    SaveGame::Reset();
    EXPECT_THAT(idsAfterAdding({5, 2}), ElementsAre(2, 5));
}

TEST_F(SaveGameTest, KnowsWhenOptionOrActionIsRebound) {
    // An entry alone does not count as an override: Action has one with the key E and is not
    // reported. Shoot belongs to another action map and is not reported either.
    SaveGame::Settings()->SetInputMappings(R"({"bindings":[{"action":"UI/Option","path":"<Keyboard>/z","id":"x"},
        {"action":"UI/Action","path":"<Keyboard>/e"},{"action":"GameplayManual/Shoot","path":"<Keyboard>/x"}]})");
    EXPECT_TRUE(SaveGame::Settings()->IsKeyOverridden(InputType::Option));
    EXPECT_FALSE(SaveGame::Settings()->IsKeyOverridden(InputType::Action));
    EXPECT_FALSE(SaveGame::Settings()->IsKeyOverridden(InputType::Shoot));
}

TEST_F(SaveGameTest, ADamagedDocumentIsRestoredAndItsBackupKept) {
    // Covers a text cut short, empty and blank ones, the wrong outer type, wrong types inside, a
    // number too large for an id, and nesting deep enough to exhaust the stack of a parser without
    // a limit. The last text starts with a zero byte, so its length is given, as the constructor
    // would otherwise stop there.
    const std::string damaged[] = {R"({"List":[{"m_Id":9,)",
                                   "",
                                   " \n",
                                   "[]",
                                   "null",
                                   R"({"List":[{"m_Id":"nine"}]})",
                                   R"({"List":[null]})",
                                   R"({"List":[{"m_Id":1e30}]})",
                                   R"({"List":)" + std::string(200'000, '['),
                                   std::string("\0\xff\xfe{", 4)};
    m_dataDir.Write("Levels.backup", GOOD_LEVELS);
    Analytics::ISaveService& store = Services::Save();
    for (const std::string& text : damaged) {
        store.Set("Levels", text);
        // Reads the documents again from the store, where the damaged text has just replaced the
        // good one.
        SaveGame::Init(false);
        EXPECT_EQ(SaveGame::Levels()->Count(), 2) << text.substr(0, 30);
        // The backup must not be replaced by the damaged text, as the next round needs it again.
        EXPECT_EQ(Stored("Levels.backup"), GOOD_LEVELS);
    }
    // A restore covers the other keys too. Stats has no backup here, so each round logs it once as
    // missing.
    EXPECT_THAT(m_log.Warnings(), testing::Contains("Restored Key: Stats, Value: <missing>").Times(std::size(damaged)));
}

TEST_F(SaveGameTest, AnEmptyDocumentWithoutABackupGivesDefaults) {
    m_dataDir.Write("Stats.save", "");
    // A backup of another document is no reason to restore: Stats gets its defaults and no warning
    // is logged.
    m_dataDir.Write("Levels.backup", GOOD_LEVELS);
    EXPECT_THAT(SaveGame::Stats()->UnlockedWorlds(), ElementsAre('A'));
    EXPECT_THAT(m_log.Warnings(), IsEmpty());
}

TEST_F(SaveGameTest, WhenTheBackupIsDamagedTooNothingIsOverwritten) {
    m_dataDir.Write("Stats.save", "{bad");
    m_dataDir.Write("Stats.backup", "{worse");
    // The error reaches the caller and the records stay uninitialized, so that no defaults exist
    // which could be saved over the files.
    EXPECT_THROW(SaveGame::Stats(), JsonError);
    EXPECT_FALSE(SaveGame::IsInitialized());
    EXPECT_THAT(m_log.Errors(), ElementsAre(StartsWith("SaveGame: Initialization failed with error: ")));
    // Gives the timer and the quit handler a chance to write. Both damaged files must come out
    // unchanged, as they are all that is left of the data.
    RunSeconds(1);
    SaveGameScheduler::HandleQuit();
    EXPECT_FALSE(Services::IsInitialized());
    EXPECT_EQ(Stored("Stats.save"), "{bad");
    EXPECT_EQ(Stored("Stats.backup"), "{worse");
}

TEST_F(SaveGameTest, ResetLeavesNothingForAThreadOrABackupToBringBack) {
    m_dataDir.Write("Levels.save", GOOD_LEVELS);
    LevelData::GetLevelById(4)->SetIsUnlocked(true);
    // The flush may already be on a worker when Reset deletes the documents. Neither it nor
    // HandleQuit may bring the old levels back.
    SaveGameScheduler::RequestSave(Levels, SchedulePriority::High);
    SaveGame::Reset();
    SaveGameScheduler::HandleQuit();
    EXPECT_EQ(SaveGame::Levels()->Count(), 0);
    EXPECT_EQ(Stored("Levels.save"), "<none>");
    EXPECT_EQ(Stored("Levels.backup"), "<none>");
}

TEST_F(SaveGameTest, WorkerThreadsLoadAndSignalThroughTheMainThread) {
    // Work handed over by other threads runs in the frames of this component.
    Spawn("components: [ActionQueue]");
    std::vector<std::string> heard;
    SaveGame::Asnyc::GetSettings(
        [&](const std::shared_ptr<SettingsData>& settings) {
            heard.push_back(Format("{0} {1}", Threads::IsMain(), settings->MasterVolume()));
        },
        true);
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    // Listens only now, since the load above raises signals of its own.
    Listen(heard);
    // Saves on a worker, yet the signals must arrive on the main thread. They are queued, so a few
    // frames have to run before the check.
    Finish(RunOnWorker([] { SaveGame::Save(Settings, true); }));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("True 0.8", "settings", "any"));
    EXPECT_THAT(Stored("Settings.save"), StartsWith("{"));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
