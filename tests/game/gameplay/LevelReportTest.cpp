/*
 * Plays short levels to an end and checks what the game records about each run. Analytics events
 * are queued as JSON in a save entry, and the tests read the newest one back from there rather
 * than asking the loopback server. The last test leaves events aside and plays one goal twice,
 * with the clock moved back in between.
 */
#include "engine/assets/Config.h"
#include "engine/core/Json.h"
#include "game/analytics/LoopbackServer.h"
#include "game/gameplay/LevelTest.h"
#include "game/platform/services/Services.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

struct LevelReportTest : LevelTest {
    // The body runs after the members are built, so the server can already give its address
    // although it is declared last.
    LevelReportTest() { Config::Set("analytics.endpoint", server.Url("/api/live")); }

    static Json LastEvent() { return Json::Parse(Services::Save().Get("AnalyticsEventQueue")).AsArray().back(); }

    static constexpr const char* NEEDS_A_BOW =
        "m_Tasks: [{m_Condition: {m_Type: LevelVariable, m_StringValue: bow, m_Operator: Equal, m_IntValue: 1}}, {}, {}]";
    LoopbackServer server;
};

TEST_F(LevelReportTest, AReplayReportsTheRunThatItAbandons) {
    Play("[]", "Basic", NEEDS_A_BOW);
    LevelState::SetVariable("bow", 1);
    RunSeconds(2);
    GameStateCore::RequestReplay();
    EXPECT_TRUE(LastEvent().At("flagA").AsBool()) << LastEvent().Dump();
}

TEST_F(LevelReportTest, ALossIsGradedByItselfAndNotByTheWinBeforeIt) {
    Play("[]", "Basic", NEEDS_A_BOW);
    LevelState::SetVariable("bow", 1);
    ScoreManager::Instance()->CompleteLevel(0);
    ASSERT_TRUE(Reaches(GameState::ScoreState));
    ASSERT_TRUE(LastEvent().At("flagA").AsBool());

    GameStateCore::RequestSettingState(nullptr, GameState::LevelLoading);
    ASSERT_TRUE(Reaches(GameState::GameScene));
    // Play gives the level an ammunition of 4, so four impacts bring on the failure. Nothing sets
    // bow in this run, so flagA must not carry over from the win.
    for (int i = 0; i < 4; ++i) {
        ShoeManager::Instance()->ShoeImpact();
    }
    ASSERT_TRUE(Reaches(GameState::FailState));
    EXPECT_FALSE(LastEvent().At("flagA").AsBool()) << LastEvent().Dump();
}

TEST_F(LevelReportTest, TriggersWorkAgainAfterAGoalThoughTheClockIsSetBack) {
    Play("[{position: [10, 0.5, 0], components: [BoxCollider, ShoeTrigger: {m_IsGoal: true}]}]");
    for (int round = 0; round < 2; ++round) {
        Throw({10, 2, 0});
        ASSERT_TRUE(Reaches(GameState::ScoreState)) << round;
        // The second round then starts about an hour before the first goal, so a trigger still
        // waiting on a time noted in round one would not fire.
        Time::UseVirtualClock(Time::UtcNow() - TimeSpan{TimeSpan::HOUR});
        GameStateCore::RequestSettingState(nullptr, GameState::LevelLoading);
        ASSERT_TRUE(Reaches(GameState::GameScene));
        RunSeconds(1);
    }
}

} // namespace
} // namespace Tovemark::Games::Brantlow
