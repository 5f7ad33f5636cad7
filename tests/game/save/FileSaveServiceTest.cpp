/*
 * Tests the file store down to the bytes on disk: what survives a kill, which keys and texts it
 * refuses, and how failed writes and restores end. Set only changes the store's memory and Save
 * brings it to disk, so a test checks the result by listing the folder or by starting a second
 * store on it. Some tests block a path by putting a directory in its place, others swap
 * FileHelper::Replace for a function that throws.
 */
#include "game/save/storage/FileSaveService.h"

#include "engine/core/Random.h"
#include "engine/os/Application.h"
#include "game/save/storage/FileHelper.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/wait.h>

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct FileSaveServiceTest : Test {
    // The data path lies one level below the temporary folder, so AllFiles also shows a file that
    // was written outside it.
    FileSaveServiceTest() { Application::Initialize({.persistentDataPath = folder.Path() / "data"}); }

    static std::unique_ptr<FileSaveService> Start() {
        auto store = std::make_unique<FileSaveService>();
        store->Initialize();
        return store;
    }

    std::vector<std::string> AllFiles() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().lexically_relative(folder.Path()));
            }
        }
        return names;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(FileSaveServiceTest, AProcessKilledWhileSavingRestartsWithAWholeDocument) {
    // The version fills the first eight characters and also picks the filler letter: 27 gives "
    // 27" and then 'b'. A text mixed from two versions therefore fails the comparison.
    const auto document = [](int version) {
        return Format("{0,8}", version) + std::string(100'000, char('a' + version % 26));
    };
    folder.Write("data/Levels.save", document(0));
    RandomStream random(7);
    int version = 0;
    int killedInMidWrite = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            const auto store = Start();
            raise(SIGSTOP); // However long starting takes, the random moment is counted from here.
            for (;; store->Save()) {
                store->Set("Levels", document(++version));
            }
        }
        // WUNTRACED makes this return when the child stops itself, not only when it ends.
        waitpid(child, nullptr, WUNTRACED);
        kill(child, SIGCONT);
        usleep(random.Range(500, 8000));
        kill(child, SIGKILL);
        // Reaps the child, and makes sure that it writes nothing more while the folder is
        // examined.
        waitpid(child, nullptr, 0);
        // A second file beside Levels.save is what an interrupted write leaves. Starting a store
        // again has to remove it, as the listing below expects.
        killedInMidWrite += AllFiles().size() > 1;

        const std::string text = Start()->Get("Levels");
        const int found = ParseNumber<int>(text.substr(0, 8)).value_or(-1);
        // The kill may come before the first Save, so the old version is allowed, but never an
        // earlier one. An unreadable header gives -1 and fails too.
        ASSERT_GE(found, version);
        ASSERT_TRUE(text == document(found));
        ASSERT_THAT(AllFiles(), ElementsAre("data/Levels.save"));
        // The child counted in its own copy of the variable, so the parent catches up from the
        // file.
        version = found;
    }
    // If no kill hit a write, the rounds above would have proved nothing.
    EXPECT_GT(killedInMidWrite, 0);
}

TEST_F(FileSaveServiceTest, RefusesKeysThatLeaveTheFolderAndDocumentsThatAreNotJson) {
    folder.Write("outside.save", "precious");
    // The folder has to exist, or a path through "data/.." would not resolve and the refusal would
    // go untested.
    fs::create_directory(folder.Path() / "data");
    const auto store = Start();
    store->Set("../outside", "x");
    store->Set((folder.Path() / "absolute").string(), "x");
    store->Set("", "x");
    store->Set(SaveGameOption::None, "x");
    store->Delete("../outside");
    for (const char* text : {"", "[]", "{"}) {
        EXPECT_THROW(store->Set(SaveGameOption::Settings, text), std::invalid_argument);
    }
    // Accepted although it does not parse: the check looks at the enclosing braces and leaves the
    // content to the reader.
    store->Set(SaveGameOption::Stats, "{?}", SaveScope::Shared);
    EXPECT_TRUE(store->Save());
    EXPECT_THAT(AllFiles(), UnorderedElementsAre("outside.save", "data/Stats.save"));
    EXPECT_EQ(Files::Read(folder.Path() / "outside.save"), "precious");
}

TEST_F(FileSaveServiceTest, OneBadFileStopsNoOtherSaveButTheWholeRestore) {
    const auto store = Start();
    for (const char* key : {"A", "B", "C"}) {
        store->Set(key, "new");
    }
    // A directory in the place of B.save makes its replacement fail, while C, which comes later,
    // must still be written.
    folder.Write("data/B.save/in the way", "");
    EXPECT_FALSE(store->Save());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("B.save")));
    EXPECT_EQ(Start()->Get("C"), "new");

    EXPECT_FALSE(store->RestoreFromBackup());
    folder.Write("data/A.backup", "old");
    // A backup that exists but cannot be read stops the restore before A is touched. Once it is
    // gone, A turns "old" and C, which has no backup, stays "new".
    fs::create_directory(folder.Path() / "data/B.backup");
    EXPECT_FALSE(store->RestoreFromBackup());
    EXPECT_EQ(store->Get("A"), "new");
    fs::remove(folder.Path() / "data/B.backup");
    EXPECT_TRUE(store->RestoreFromBackup());
    EXPECT_EQ(store->Get("A") + store->Get("C"), "oldnew");
}

TEST_F(FileSaveServiceTest, CopesWithAHeldFileAndWithARefusedReplace) {
    const fs::path file = folder.Write("file", "old");
    // A busy file is a plain failure: the old text stays, and the listing at the end shows that no
    // temporary file does.
    FileHelper::Replace = [](auto&, auto&) {
        throw std::system_error(EBUSY, std::generic_category(), "Sharing Violation");
    };
    EXPECT_FALSE(FileHelper::WriteAllTextAtomic(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");

    int refusals = 0;
    // Here replacing is not supported at all, so the helper writes another way and remembers it.
    // Two writes therefore meet a single refusal.
    FileHelper::Replace = [&](auto&, auto&) {
        ++refusals;
        throw std::system_error(ENOTSUP, std::generic_category());
    };
    EXPECT_TRUE(FileHelper::WriteAllTextAtomic(file, "new"));
    EXPECT_TRUE(FileHelper::WriteAllTextAtomic(file, "newer"));
    EXPECT_EQ(Files::Read(file), "newer");
    EXPECT_EQ(refusals, 1);
    EXPECT_THAT(AllFiles(), ElementsAre("file"));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
