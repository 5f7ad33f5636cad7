/*
 * Runs the built game through a shell, in a temporary folder of its own, and judges it from
 * outside by its exit status, its error text and the files it leaves. Each test writes small
 * scripts into the folder, calls Run with arguments that name them, and then reads the errors, the
 * saves or the statistics.
 */
#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "support/EngineTest.h"

#include <regex>
#include <sys/wait.h>

namespace Tovemark::Engine {
namespace {

using namespace testing;

/// Runs the real binary.
struct CommandLineTest : Test {
    // Paths in the arguments are relative to the temporary folder, because the shell changes into
    // it first. A wrapper stands before the binary and so receives the whole game command as its
    // own arguments.
    int Run(const std::string& arguments, const std::string& wrapper = {}) {
        const std::string command =
            Format("cd {0} && {1} {2} --headless --data-dir data {3} 2>errors", folder.Path().string(), wrapper,
                   (BuildFolder() / "brantlow").string(), arguments);
        const int status = std::system(command.c_str());
        errors = Files::Read(folder.Path() / "errors");
        // The shell's result is a wait status, not the exit code, and has to be unpacked before it
        // can be compared with 1 or 2.
        return WEXITSTATUS(status);
    }

    TempFolder folder;
    std::string errors;
};

TEST_F(CommandLineTest, BadInputGivesOneLineAndStatusTwo) {
    folder.Write("typo.play", "wait 1\njump 3\n");
    // A script that includes itself must be refused with a message instead of being read without
    // end.
    folder.Write("loop.play", "include loop.play\n");
    folder.Write("broken/Thing.yaml", "name: Thing\ncomponents: [Nonsense]\n");
    folder.Write("broken/config.yaml", "scenes: {first: Thing.yaml}\n");
    const std::pair<const char*, const char*> cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--windowed big", "'big' is not a size"},
        {"--set no.such=1", "no value 'no.such'"},
        {"--assets nowhere", "no such content folder"},
        {"--script typo.play", "typo.play:2: jump"},
        {"--script loop.play", "loop.play:1: include"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_THAT(errors, HasSubstr(message));
        // One newline means one message, with no second error or log line after it.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    EXPECT_EQ(Run("--assets broken --check-content"), 2);
    EXPECT_THAT(errors, HasSubstr("assets/Thing.yaml:2: 'Nonsense'"));
}

TEST_F(CommandLineTest, AFailingStepSaysWhereAndWhatItFound) {
    folder.Write("parts/look.play", "# a comment\nuntil scene 'No Where' 0.5  # another\n");
    folder.Write("main.play", "wait 0.5\ninclude parts/look.play\n");
    EXPECT_EQ(Run("--script main.play --stats stats.json"), 1);
    EXPECT_THAT(errors, HasSubstr("parts/look.play:2: until scene: after 0.5 s, the scene is Boot"));

    const Json stats = Json::Parse(Files::Read(folder.Path() / "stats.json"));
    // Half a second of waiting and half a second until the step gives up make one second, which is
    // 60 frames.
    EXPECT_NEAR(stats.At("frames").AsInt(), 60, 1);
    EXPECT_NEAR(stats.At("virtualSeconds").AsDouble(), 1, 0.05);
}

TEST_F(CommandLineTest, OneScriptAndOneSeedGiveOneSave) {
    folder.Write("win.play", "until state GameScene\npump 64\nwait 0.7\nshoot 30\nuntil state LevelLoading\n"
                             "until state GameScene\nwait 0.6\npump 58\nshoot 20\nuntil state ScoreState\n");
    const auto play = [this] {
        // Saves left by an earlier run would change what the next one starts from and writes.
        std::filesystem::remove_all(folder.Path() / "data");
        EXPECT_EQ(Run("--level 21 --seed 1 --script win.play"), 0) << errors;
        return Files::Read(folder.Path() / "data/Levels.save") + Files::Read(folder.Path() / "data/Stats.save");
    };
    const std::string first = play();
    EXPECT_THAT(first, HasSubstr(R"("m_TaskOneCompleted":true)"));
    // The whole text of both save files has to match, so anything that varies between runs and
    // gets saved fails here.
    EXPECT_EQ(play(), first);
}

TEST_F(CommandLineTest, AShotOffsetLetsGoSoManyFramesEarlyOrLate) {
    folder.Write("shot.play", "until state GameScene\npump 64\nshoot 30\n");
    // Plays the same shot with another offset and reads the angle of release from the game's
    // messages. Without a match it records a failure and gives 0, so that stof is not called on
    // nothing.
    const auto releaseAngle = [this](int offset) {
        std::filesystem::remove_all(folder.Path() / "data");
        EXPECT_EQ(Run(Format("--level 21 --seed 1 --script shot.play --shot-offset={0}", offset)), 0) << errors;
        std::smatch found;
        EXPECT_TRUE(std::regex_search(errors, found, std::regex("shoot 30: let go at ([0-9.]+) degrees"))) << errors;
        return found.empty() ? 0.f : std::stof(found[1]);
    };
    const float onTime = releaseAngle(0);
    const float early = onTime - releaseAngle(-2);
    const float late = releaseAngle(2) - onTime;
    // Near the bottom the swing keeps nearly its speed, so two frames either way cover nearly the same angle.
    EXPECT_NEAR(onTime, 30, 3);
    EXPECT_GT(early, 2);
    // If the release on time is at 30 degrees, 26 for two frames early and 34 for two late give 4
    // each way; with late at 4, early may lie from 3 to 5.
    EXPECT_NEAR(early, late, late / 4);
    EXPECT_EQ(Run("--shot-offset two"), 2);
}

TEST_F(CommandLineTest, TheFiguresBookTheGameTimeOfEachState) {
    folder.Write("level.play", "until state GameScene\nwait 2\npress <Keyboard>/escape\nuntil state PauseMenu\nwait 1\n");
    EXPECT_EQ(Run("--level 21 --script level.play --stats stats.json"), 0) << errors;

    const Json stats = Json::Parse(Files::Read(folder.Path() / "stats.json"));
    const Json& byState = stats.At("secondsByState");
    EXPECT_NEAR(byState.At("GameScene").AsDouble(), 2, 0.1);
    EXPECT_NEAR(byState.At("PauseMenu").AsDouble(), 1, 0.1);
    double sum = 0;
    for (const auto& [state, seconds] : byState.AsObject()) {
        sum += seconds.AsDouble();
    }
    // No stretch of time may be missing from the states or booked to two of them.
    EXPECT_NEAR(sum, stats.At("virtualSeconds").AsDouble(), 1e-6);
}

TEST_F(CommandLineTest, RandomInputEndsTheGameWhenAskedToQuit) {
    // The picture marks that the random input has begun.
    folder.Write("mash.play", "until state MainMenu\nscreenshot begun.png\nmonkey 600\n");
    // Starts the game in the background, polls for the picture, then sends the signal. The last
    // wait hands the game's own exit status on to Run.
    folder.Write("stop.sh", "\"$@\" & until [ -f begun.png ]; do sleep 0.05; done; kill -TERM $!; wait $!");
    EXPECT_EQ(Run("--script mash.play --stats stats.json", "sh stop.sh"), 0) << errors;
    // Had the random input run its full course of 600, the clock would stand far above this bound.
    EXPECT_LT(Json::Parse(Files::Read(folder.Path() / "stats.json")).At("virtualSeconds").AsDouble(), 300);
}

TEST_F(CommandLineTest, ASignalTakesTheQuitRoad) {
    // The data directory appears once the game has begun to listen for signals.
    folder.Write("stop.sh", "\"$@\" & until [ -d data ]; do sleep 0.05; done; kill -TERM $!; wait $!");
    // A process killed outright by this signal would make the shell report 143, so 0 means the
    // game ended by itself.
    EXPECT_EQ(Run("--stats stats.json", "sh stop.sh"), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "stats.json"));
}

} // namespace
} // namespace Tovemark::Engine
