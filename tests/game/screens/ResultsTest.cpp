/*
 * Ends levels and timed runs by entering ScoreState and checks where the game goes next and when a
 * best time is celebrated. The fixture brings up the services and the HUD first and narrows m_root
 * to the finish screen. Win and FinishRunIn then set up the mode, the level and the clock before
 * the state changes.
 */
#include "game/model/GameModeState.h"
#include "game/model/LevelState.h"
#include "game/platform/services/Services.h"
#include "game/screens/hud/HUDManager.h"
#include "game/ui/GameUiTest.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr int FIRST_BOSS = 28;

class ResultsTest : public GameUiTest {
protected:
    ResultsTest() {
        Services::Initialize();
        // The services have to be ready before the game scene is entered and the HUD is spawned.
        EXPECT_TRUE(RunUntil(&Services::IsInitialized));
        ApplyState({}, GameState::GameScene);
        m_hud = Spawn("use: ui/hud/Hud.yaml");
        m_root = m_hud->GetComponentInChildren<FinishscreenHermes>()->Root();
    }

    // The mode and both indices are set before ScoreState, because a Hermes run moves on as soon
    // as that state is entered. A next index of -1 stands for no following level.
    static void Win(GameMode mode, int level, int next) {
        GameStateCore::RequestSettingGameMode({}, mode);
        LevelState::SetCurrentLevelIndex(level);
        LevelState::SetNextLevelIndex(next);
        ApplyState({}, GameState::ScoreState);
    }

    static void FinishRunIn(double seconds) {
        ApplyState({}, GameState::GameScene);
        GameModeState::Start(0);
        GameModeState::Resume(true);
        // Moves the clock forward in one step, so a run of 83.5 seconds needs no frames to be
        // played.
        Time::Advance(seconds);
        Win(GameMode::Hermes, FIRST_BOSS, 41);
    }

    bool ShowsBadge() const {
        const ComputedStyle& badge = Get("NewBestTimeUnlock")->Resolved();
        // A badge scaled to zero is laid out but cannot be seen, so the display style alone would
        // not be enough.
        return badge.display == DisplayStyle::Flex && badge.scale.x > 0;
    }

    Ref<SceneObject> m_hud;
};

TEST_F(ResultsTest, AGoalThatLeadsNowhereOpensTheBookAtTheSameLevel) {
    Win(GameMode::Adventure, 24, -1);
    RunSeconds(4);
    Press("<Keyboard>/enter");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelSelect);
    EXPECT_EQ(LevelState::CurrentLevelIndex(), 24);
}

TEST_F(ResultsTest, ARunGoesStraightOnOrEndsWhereThereIsNoLevel) {
    Win(GameMode::Hermes, 21, 22);
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelLoading);
    EXPECT_EQ(LevelState::CurrentLevelIndex(), 22);

    // With no next level the run ends in the mode selection, and the current level stays at 22.
    Win(GameMode::Hermes, 22, -1);
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::GameModeSelect);
    EXPECT_EQ(LevelState::CurrentLevelIndex(), 22);
}

TEST_F(ResultsTest, OnlyABetterTimeIsCelebratedAndOnlyWhileTheScreenIsOpen) {
    FinishRunIn(83.5);
    RunSeconds(2);
    EXPECT_TRUE(ShowsBadge());

    FinishRunIn(90);
    RunSeconds(2);
    EXPECT_FALSE(ShowsBadge());
    // 83.5 seconds are one minute and 23.50 seconds. The slower 90 has not replaced them.
    EXPECT_EQ(Get<Label>("TimeTop_Value")->Text(), "01:23.50");

    // Left at once: the time still counts, but nothing is shown over the next run.
    FinishRunIn(60);
    ApplyState({}, GameState::LevelLoading);
    RunSeconds(2);
    EXPECT_FALSE(ShowsBadge());
    // A run of 70 seconds opens the screen again without beating the 60, so the top value shows
    // that the run left early was recorded.
    FinishRunIn(70);
    RunSeconds(2);
    EXPECT_EQ(Get<Label>("TimeTop_Value")->Text(), "01:00.00");
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
