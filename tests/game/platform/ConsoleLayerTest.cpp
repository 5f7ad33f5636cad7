/*
 * Drives the console save layer from the queued saves of ConsoleWrapper through PCFile down to
 * real files in a temporary directory, then covers its small companions for sign-in, achievements
 * and throttling. The fixture points PCFile at its root, hands it to the wrapper as back end and
 * then initialises it, in that order. Saves are queued, so tests run frames or quit the
 * application before they read the files.
 */
#include "engine/os/Files.h"
#include "engine/os/Preferences.h"
#include "engine/os/Zip.h"
#include "game/GameTest.h"
#include "game/platform/console/ConsoleAuthService.h"
#include "game/platform/console/Corvash.h"
#include "game/platform/console/PCFile.h"

namespace Tovemark::Games {
namespace {

using namespace CorvashSaveGame;
using namespace testing;
namespace fs = std::filesystem;

struct ConsoleThreadTest : GameTest {
    ConsoleThreadTest() {
        file->SetSlot(root);
        wrapper->SetBackEnds(file, std::make_shared<DummyAchievements>());
        wrapper->InitFile();
    }

    // Pairs the path under test with a harmless entry, so a refused path can be seen to stop the
    // whole batch. The result starts as Deleted, a value no test expects, so a callback that has
    // not run by the time BatchSave returns is noticed.
    EFileResult Save(const std::string& slot, const std::string& path) {
        EFileResult result = EFileResult::Deleted;
        file->BatchSave({{slot, "fine", BytesOf("x")}, {slot, path, BytesOf("x")}}, [&](EFileResult r) { result = r; });
        return result;
    }

    // The order of these members matters: the host is spawned first, because its PCFile and the
    // wrapper instance are looked up right after it.
    fs::path root = m_dataDir.Path() / "saves";
    Ref<SceneObject> host = Spawn("components: [PCFile, ConsoleWrapper: {_overRideSlot: false}]");
    Ref<PCFile> file = host->GetComponent<PCFile>();
    Ref<ConsoleWrapper> wrapper = ConsoleWrapper::Instance();
};

TEST_F(ConsoleThreadTest, ASlotIsWrittenCompressedReadBackAndOpenedByUnzip) {
    const std::string content(5000, 'z');
    wrapper->SetUseCompression(true);
    wrapper->SaveFileAsync("one", "game.bin", content);
    RunFrames();
    EXPECT_EQ(*wrapper->LoadFile("one", "game.bin", true).second, content);
    // 5000 equal characters shrink to far less than 300 bytes, so the size shows that the file
    // really was compressed.
    EXPECT_LT(fs::file_size(root / "one/game.bin"), 300U);
    // The archive's entry is called savedata.bin whatever the save file's name is, so unzip puts
    // that name into the root.
    ASSERT_EQ(std::system(Format("cd {0} && unzip -q one/game.bin", root.string()).c_str()), 0);
    EXPECT_EQ(Files::Read(root / "savedata.bin"), content);

    const TaskSource<std::string> loaded;
    // The lambda holds a copy of the task source, and the copy completes the same task that is
    // waited on below.
    wrapper->loadFileAsync({"one", "game.bin"},
                           [loaded](EFileResult, const SaveFileEntry& e) { loaded.SetResult(*e.Value); });
    EXPECT_EQ(loaded.GetTask().Get(), content);
    EXPECT_THAT(wrapper->GetAllFilesInSlot("one"), ElementsAre("game.bin"));
    EXPECT_THAT(wrapper->GetAllFilesInSlot("one", true), ElementsAre((root / "one/game.bin").string()));
    wrapper->DeleteSlotAndAllWithin("one");
    EXPECT_EQ(wrapper->LoadFile("one", "game.bin").first, EFileResult::Other);
}

TEST_F(ConsoleThreadTest, BatchesGoBySlotAndQuittingWritesWhatIsLeft) {
    for (int i = 0; const char* slot : {"A", "A", "B", "A"}) {
        wrapper->SaveFileAsync(slot, "f", std::to_string(++i));
    }
    RunFrames();
    wrapper->OnApplicationQuit();
    // The saves are A=1, A=2, B=3 and A=4, so the last ones leave 4 in A and 3 in B. Neighbours
    // with the same slot share a batch, which gives one batch of two files and two of one. The
    // final A is not merged across B, which keeps the order of writes.
    EXPECT_EQ(Files::Read(root / "A/f") + Files::Read(root / "B/f"), "43");
    EXPECT_THAT(m_log.Lines(LogLevel::Info), testing::Contains("Found 2 files to save").Times(1));
    EXPECT_THAT(m_log.Lines(LogLevel::Info), testing::Contains("Found 1 files to save").Times(2));

    wrapper->SetSimpleSave(true);
    wrapper->SaveFileAsync("A", "g", "shoe");
    wrapper->OnApplicationQuit();
    // In simple mode the content goes into the preferences in encoded form, under the slot and
    // file name joined: "A" and "g" make "Ag".
    EXPECT_EQ(Preferences::Get("Ag"), "c2hvZQ==");
    EXPECT_EQ(*wrapper->LoadFile("A", "g", true).second, "shoe");
    EXPECT_EQ(*wrapper->LoadFile("A", "never").second, "");
    EXPECT_THROW(wrapper->DeleteSlotAndAllWithin("A"), std::logic_error);
}

TEST_F(ConsoleThreadTest, BadArchivesAndEscapingNamesFailAndChangeNothing) {
    m_dataDir.Write("outside/secret", "kept");
    EXPECT_EQ(Save("../outside", "secret"), EFileResult::Other);
    EXPECT_EQ(Save("slot", "../../outside/secret"), EFileResult::Other);
    // Not even the harmless entry or the root directory was created, so the paths are checked
    // before anything is written.
    EXPECT_FALSE(fs::exists(root));

    std::string damaged = Zip::Pack("savedata.bin", "some bytes worth keeping");
    // A zip entry starts with a 30-byte header and here a 12-byte name, so offset 45 lies past
    // both and the header still reads well.
    damaged[45] ^= 1;
    m_dataDir.Write("saves/slot/damaged", damaged);
    m_dataDir.Write("saves/slot/plain", "not an archive");
    // One byte over the limit once unpacked, although zeros pack to very little, so the limit has
    // to hold for the unpacked size.
    m_dataDir.Write("saves/slot/huge", Zip::Pack("savedata.bin", std::string(PCFile::MAX_FILE_SIZE + 1, 0)));
    EXPECT_EQ(file->LoadFileSync("..", "outside/secret").first, EFileResult::Other);
    file->SetUseCompression(true);
    for (const char* path : {"damaged", "plain", "huge", "missing"}) {
        EXPECT_EQ(file->LoadFileSync("slot", path).first, EFileResult::Other) << path;
    }
    file->DeleteSlotAndAllWithin("../outside");
    EXPECT_EQ(Files::Read(m_dataDir.Path() / "outside/secret"), "kept");
}

TEST_F(ConsoleThreadTest, TheCompanions) {
    Brantlow::ConsoleAuthService auth;
    EXPECT_FALSE(auth.EnsureAuthenticatedAsync().Get());
    // The second call to Username gives a different name from the first, so callers that need a
    // stable name must keep it.
    EXPECT_THAT(auth.Username(), AllOf(StartsWith("Unknown_"), Ne(auth.Username())));
    EXPECT_EQ(RunOnWorker([&] { return auth.UserID(); }).Get(), "00000");
    wrapper->UserLoggedIn("kim", "hunter2");
    EXPECT_THAT(m_log.Lines(LogLevel::Info), Each(Not(HasSubstr("hunter2"))));

    AchievementsConfig::OverrideAchievementList({{"twice", "1"}, {"twice", "2"}});
    // With a duplicate key the first entry wins, and an unknown key gives empty ids.
    EXPECT_EQ(AchievementsConfig::GetAchievementIds("twice").XboxId, "1");
    EXPECT_EQ(AchievementsConfig::GetAchievementIds("never").XboxId, "");

    Throttler throttler;
    std::string ran;
    for (const char mark : {'a', 'b', 'c'}) {
        throttler.Run<char>([&](char c) { ran += c; }, mark, 1);
        RunSeconds(0.6);
    }
    // The calls come at 0, 0.6 and 1.2 seconds with an interval of 1, so b is dropped, not
    // postponed, and c runs.
    EXPECT_EQ(ran, "ac");
}

} // namespace
} // namespace Tovemark::Games
