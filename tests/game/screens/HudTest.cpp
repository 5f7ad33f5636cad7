/*
 * Tests the overlays of a running level and the result screens that follow it. The fixture spawns
 * the whole HUD and applies the game scene state, after which tests act through level signals,
 * state changes, touches and keys, and read back labels, inline styles and the current state. Much
 * of what is checked depends on time, so frames or seconds have to run between an action and its
 * check. The level and game mode are global state, so a test sets them before it applies the state
 * that reads them.
 */
#include "engine/audio/Audio.h"
#include "game/model/GameModeState.h"
#include "game/model/LevelState.h"
#include "game/platform/services/Services.h"
#include "game/screens/hud/HUDManager.h"
#include "game/screens/hud/Success.h"
#include "game/screens/hud/TimerController.h"
#include "game/screens/hud/Tutorial.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/screens/menu/PauseMenu.h"
#include "game/ui/GameUiTest.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

/// The text of the displayed labels below an element.
std::string Shown(const Element& element) {
    // An element's own text comes first, then that of its children in order. Each level drops its
    // text when it is hidden, so a hidden container also hides what lies below it.
    const auto* label = dynamic_cast<const Label*>(&element);
    std::string text = label ? label->Text() : "";
    for (const Ref<Element>& child : element.Children()) {
        text += Shown(*child);
    }
    return IsDisplayed(element) ? text : "";
}

class HudTest : public GameUiTest {
protected:
    // The HUD member is initialized before this body runs, so its layers are there to receive the
    // state.
    HudTest() { ApplyState(nullptr, GameState::GameScene); }

    template <class T> Ref<T> Layer() const { return m_hud->GetComponentInChildren<T>(true); }
    Ref<Element> Part(std::string_view layer, std::string_view name) const {
        return m_hud->Find(layer)->GetComponent<ScreenDocument>()->Root()->Find(name);
    }
    float BarOf(std::string_view task) const {
        // The pixels come from the inline width, which therefore has to be set. A task with full
        // progress stands at 265.
        return Part("Finishscreen", task)->Find("StickerFill")->InlineStyle(Style::Width)->pixels;
    }

    Ref<SceneObject> m_hud = Spawn("use: ui/hud/Hud.yaml");
};

TEST_F(HudTest, ZonesSwingAndOnlyANewTouchElsewhereShoots) {
    int shots = 0;
    TouchOverlay::OnShoot += [&] { ++shots; };
    Touch(0, TouchPhase::Began, {90, 640});
    Touch(0, TouchPhase::Moved, {92, 640});
    RunFrames(2);
    EXPECT_EQ(TouchOverlay::SwingValue(), -1);
    // Forgets what the first finger may have counted, so that only the second one is measured.
    shots = 0;
    // This finger starts outside the zones and shoots, then slides into the opposite zone. Both
    // directions are now held and cancel out to 0.
    Touch(1, TouchPhase::Began, {700, 300});
    Touch(1, TouchPhase::Moved, {290, 640});
    RunFrames(2);
    EXPECT_EQ(TouchOverlay::SwingValue(), 0);
    // The first finger leaves its zone, which leaves only the other direction. As a move and not a
    // new touch, it must not shoot.
    Touch(0, TouchPhase::Moved, {90, 200});
    RunFrames(2);
    EXPECT_EQ(TouchOverlay::SwingValue(), 1);
    EXPECT_EQ(shots, 1);

    // From the moment the goal progresses, touches neither swing nor shoot, although a finger
    // still rests in a zone.
    LevelState::OnGoalProgressed.Invoke();
    Touch(2, TouchPhase::Began, {700, 300});
    RunFrames(2);
    EXPECT_EQ(TouchOverlay::SwingValue(), 0);
    EXPECT_EQ(shots, 1);
}

TEST_F(HudTest, TheBubbleCountsUpSlowlyAndDownAtOnce) {
    const Ref<Element> bubble = Part("ShoeBubble", "Bubble");
    LevelState::SetShoeCountTotal(10);
    RunSeconds(0.3);
    // The count is halfway to 10 after 0.3 seconds. The next 0.4 let it finish, so the drop to 9
    // is seen without any frame in between.
    EXPECT_EQ(Shown(*bubble), "5");
    RunSeconds(0.4);
    LevelState::SetShoeCountUsed(1);
    EXPECT_EQ(Shown(*bubble), "9");

    // The pair holds the old and the new type, and the notice names the new one.
    LevelState::OnShoeTypeChanged.Invoke(nullptr, {ShoeType::Basic, ShoeType::Fire});
    LevelState::OnShoeDeducted.Invoke();
    RunFrames(3);
    EXPECT_EQ(Shown(*Part("ShoeBubble", "NotificationText")), "Fire shoe!");
}

TEST_F(HudTest, ClocksDropOnlyTheGroupsTheyMay) {
    // The flag lets a clock drop leading groups that are zero: 5270 milliseconds show as "05.27"
    // and 270 as "27". The other clock keeps its full form. A time below zero counts as zero,
    // which leaves the short form blank.
    TimerController run(Part("HUDTimer", "Time"), false);
    TimerController freeze(Part("HUDTimer", "FreezeTime"), true);
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {61'000, "01:01.00", "01:01.00"}, {5270, "00:05.27", "05.27"}, {270, "00:00.27", "27"}, {-4, "00:00.00", ""}};
    for (const auto& [time, full, brief] : cases) {
        run.Tick(time);
        freeze.Tick(time);
        EXPECT_EQ(Shown(*run.Timer()), full);
        EXPECT_EQ(Shown(*freeze.Timer()), brief);
    }
}

TEST_F(HudTest, ARestartedBossCardStillGivesTheSpeedBack) {
    const Ref<LevelDefinition> level = LevelStore::Instance()->GetLevelById(LevelState::FIRST_LEVEL_ID);
    // The second card starts while the first still slows the game. If it took the 0.1 it finds for
    // the normal speed, the scale would never return to 1.
    for (int i = 0; i < 2; ++i) {
        Layer<OverlayEffects>()->PlayBossEffect(level);
        RunSeconds(0.9);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
        EXPECT_TRUE(IsDisplayed(*Part("OverlayEffects", "BossEffect")));
    }
    RunSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsDisplayed(*Part("OverlayEffects", "BossEffect")));
}

TEST_F(HudTest, AReplayGetsTheRewindCardAndNoBossCardWhileASecretLevelGetsItsOwn) {
    // Looks at each of 180 frames, as a card may come and go between two checks. The set sorts its
    // names, capitals before small letters, and the expected lists rely on that order.
    const auto cardsOverThreeSeconds = [&] {
        std::set<std::string> seen;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            RunFrames();
            for (const char* card : {"BossEffect", "SecretEffect"}) {
                if (IsDisplayed(*Part("OverlayEffects", card))) {
                    seen.insert(card);
                }
            }
            // This card is recognized by the opacity of its first child, since its being displayed
            // would not tell whether it can be seen.
            if (Part("OverlayEffects", "ReplayEffect")->Child(0)->InlineStyle(Style::Opacity) == 1.f) {
                seen.insert("ReplayEffect");
            }
            if (Time::Scale() < 1) {
                seen.insert("slow");
            }
        }
        return seen;
    };
    LevelState::SetCurrentLevelIndex(28);
    // Level 28 has a boss card, as its normal start further down shows, so its absence here is due
    // to the replay.
    LevelState::ReplayLevel();
    LevelState::FinishLevelSpawn();
    EXPECT_THAT(cardsOverThreeSeconds(), testing::ElementsAre("ReplayEffect"));

    LevelState::EndLevel();
    LevelState::SetCurrentLevelIndex(23);
    LevelState::FinishLevelSpawn();
    EXPECT_THAT(cardsOverThreeSeconds(), testing::ElementsAre("SecretEffect", "slow"));
    LevelState::SetCurrentLevelIndex(28);
    LevelState::FinishLevelSpawn();
    EXPECT_THAT(cardsOverThreeSeconds(), testing::ElementsAre("BossEffect", "slow"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, SuccessTextsReuseTheirLabelsAndPickASize) {
    const Ref<Element> container = Part("Success", "Container");
    // The cases share one container and build on each other. Each word gets a label, so the spaces
    // vanish, and labels left over from a longer text must hide. An empty text changes nothing,
    // which is why "Süß!" is expected twice. That word has four characters but six bytes, and
    // still gets a smaller size than the five of "Smash", so bytes cannot be what counts.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"One two three", "Onetwothree", 3}, {"Süß!", "Süß!", 0}, {"", "Süß!", 0}, {"Smash", "Smash", 1}};
    for (const auto& [text, shown, size] : cases) {
        Layer<Success>()->SetText(text);
        EXPECT_EQ(Shown(*container), shown);
        EXPECT_TRUE(container->HasClass(Format("success-text__label--{0}", size))) << text;
    }
}

TEST_F(HudTest, TheTutorialWantsASwingAndThenAThrow) {
    const Ref<Tutorial> tutorial = Layer<Tutorial>();
    tutorial->sceneObject()->SetActive(true);
    tutorial->Open();
    // An angle of 300 is 60 degrees to the other side, and neither is enough of a swing, while 61
    // is. The far shoe position is reported before each angle, so it must not count as the throw.
    for (const float angle : {60.f, 300.f, 61.f}) {
        Tutorial::ReportShoePosition({20, 0, 0});
        Tutorial::ReportSwingAngle(angle);
        RunSeconds(0.6);
        EXPECT_TRUE(tutorial->IsOpen());
    }
    int completions = 0;
    Tutorial::OnTutorialCompleted += [&] { ++completions; };
    Tutorial::ReportShoePosition({13.1f, 0, 0});
    // Two positions follow each other without a frame between them, and the tutorial may still
    // complete only once.
    Tutorial::ReportShoePosition({14, 0, 0});
    RunSeconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tutorial->IsOpen());
}

TEST_F(HudTest, ContinueFirstSkipsTheRevealAndThenOpensTheBookAtALockedLevel) {
    LevelState::SetTaskOneProgress(1);
    LevelState::SetTaskTwoProgress(0.5f);
    // A negative index stands for a level that is still locked. The second key press therefore
    // leads to the level selection, with 25 as the current level.
    LevelState::SetNextLevelIndex(-25);
    ApplyState(nullptr, GameState::ScoreState);
    RunSeconds(0.2);
    // Comes in the middle of the reveal, so it only jumps to its end: the bars get their final
    // widths, with 0.5 of 265 being 132.5, and the screen stays.
    Press("<Keyboard>/enter");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::ScoreState);
    EXPECT_EQ(BarOf("TaskResult1"), 265);
    EXPECT_EQ(BarOf("TaskResult2"), 132.5f);
    Press("<Keyboard>/enter");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelSelect);
    EXPECT_EQ(LevelState::CurrentLevelIndex(), 25);
}

TEST_F(HudTest, TheRouterOpensTheResultOfTheModeAndLeavesItUnderThePause) {
    Services::Initialize();
    ASSERT_TRUE(RunUntil(&Services::IsInitialized));
    const Ref<Finishscreen> adventure = Layer<Finishscreen>();
    const Ref<FinishscreenHermes> timed = Layer<FinishscreenHermes>();
    const Ref<PauseMenu> pause = Layer<PauseMenu>();
    const auto open = [&] { return std::tuple(adventure->IsOpen(), timed->IsOpen(), pause->IsOpen()); };

    using Step = std::tuple<GameMode, GameState, std::tuple<bool, bool, bool>>;
    // The steps build on each other, so their order matters. The result stays open under the pause
    // and the instructions, and closes when the game goes on or the mode's run leaves for the
    // credits.
    for (const auto& [mode, state, expected] : std::vector<Step>{
             {GameMode::Adventure, GameState::FailState, {true, false, false}},
             {GameMode::Adventure, GameState::PauseMenu, {true, false, true}},
             {GameMode::Adventure, GameState::HowTo, {true, false, false}},
             {GameMode::Adventure, GameState::GameScene, {false, false, false}},
             {GameMode::Hermes, GameState::ScoreState, {false, true, false}},
             {GameMode::Hermes, GameState::Credits, {false, false, false}}}) {
        GameStateCore::RequestSettingGameMode(nullptr, mode);
        LevelState::SetCurrentLevelIndex(28);
        ApplyState(nullptr, state);
        RunFrames();
        EXPECT_EQ(open(), expected) << EnumName(state);
    }
}

TEST_F(HudTest, TheRevealGrowsAShoeBarShakesAMissAndRaisesThePitchOfEachSticker) {
    // The first level's second task counts shoes, so its bar grows before the task is judged.
    const auto reveal = [&](float shoeProgress) {
        LevelState::SetTaskOneProgress(1);
        LevelState::SetTaskTwoProgress(shoeProgress);
        LevelState::SetTaskThreeProgress(1);
        ApplyState(nullptr, GameState::ScoreState);
        std::vector<float> widths;
        std::vector<float> pitches;
        bool flashed = false;
        const Ref<Element> bar = Part("Finishscreen", "TaskResult2")->Find("StickerFill");
        for (int frame = 0; frame < 5 * 60; ++frame) {
            RunFrames();
            // Keeps a value only when it differs from the one before, so five seconds of frames
            // shrink to the few steps the bar and the pitch went through.
            for (auto [seen, now] : {std::pair(&widths, BarOf("TaskResult2")),
                                     std::pair(&pitches, Audio::GlobalParameter("SuccessScale"))}) {
                if (seen->empty() || seen->back() != now) {
                    seen->push_back(now);
                }
            }
            flashed = flashed || bar->InlineStyle(Style::BackgroundTint) == Color{1, 0, 0, 1};
        }
        // Leaves the result screen, so that the next reveal starts from an empty bar and a pitch
        // of 0.
        ApplyState(nullptr, GameState::LevelLoading);
        RunFrames(2);
        return std::tuple(widths, pitches, flashed);
    };

    auto [widths, pitches, flashed] = reveal(0.5f);
    // Half the shoes aim for 132.5, and the bar halts at 122.5 before the task is judged. A full
    // count halts at 205 on its way to 265.
    EXPECT_THAT(widths, testing::ElementsAre(0, 122.5f, 132.5f));
    // The pitch starts at 0 for the first sticker and rises by one for each further one: two
    // earned stickers reach 1, three reach 2. The missed task adds no step and flashes its bar red
    // instead.
    EXPECT_THAT(pitches, testing::ElementsAre(0, 1));
    EXPECT_TRUE(flashed);
    std::tie(widths, pitches, flashed) = reveal(1);
    EXPECT_THAT(widths, testing::ElementsAre(0, 205, 265));
    EXPECT_THAT(pitches, testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(flashed);
}

TEST_F(HudTest, ALostLevelEarnsNothingAndCanOnlyBeReplayed) {
    const Ref<Element> bubble = m_hud->Find("ShoeBubble")->GetComponent<ScreenDocument>()->Root();
    LevelState::OnLevelStarted.Invoke();
    EXPECT_TRUE(IsDisplayed(*bubble));
    // The task is complete, but the level is lost, so its bar has to stay empty.
    LevelState::SetTaskOneProgress(1);
    ApplyState(nullptr, GameState::FailState);
    RunSeconds(2);
    EXPECT_FALSE(IsDisplayed(*bubble));
    EXPECT_EQ(BarOf("TaskResult1"), 0);
    EXPECT_FALSE(IsDisplayed(*Part("Finishscreen", "TopBoxContent_TimeTop")));
    // The key that continues after a win must do nothing here, which leaves the replay button as
    // the way on.
    Press("<Keyboard>/enter");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::FailState);
    Click(Part("Finishscreen", "ReplayButton"));
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelLoading);
    EXPECT_FALSE(Layer<Finishscreen>()->IsOpen());
    LevelState::OnLevelStarted.Invoke();
    EXPECT_TRUE(IsDisplayed(*bubble));
}

TEST_F(HudTest, ATimedRunStopsOnlyAtItsBossAndKeepsItsBestTime) {
    Services::Initialize();
    ASSERT_TRUE(RunUntil(&Services::IsInitialized));
    GameStateCore::RequestSettingGameMode(nullptr, GameMode::Hermes);
    // With another level to come, the score state passes straight on to loading it, and no result
    // is shown.
    LevelState::SetNextLevelIndex(41);
    ApplyState(nullptr, GameState::ScoreState);
    EXPECT_EQ(LevelState::CurrentLevelIndex(), 41);
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelLoading);

    // The order matters, as each run is measured against the best so far: 9 sets it, 12 leaves it
    // at 9, and 7 beats it.
    const std::vector<std::tuple<int, std::string, bool>> runs{
        {9, "00:09", true}, {12, "00:09", false}, {7, "00:07", true}};
    for (const auto& [seconds, best, isNew] : runs) {
        GameModeState::Start(0);
        GameModeState::Resume(true);
        // Moves the clock while the run's timer is going, which makes this the time of the run.
        // The hundredths may vary with the frames, so only the beginning of the text is compared.
        Time::Advance(seconds);
        ApplyState(nullptr, GameState::ScoreState);
        RunSeconds(2);
        EXPECT_THAT(Shown(*Part("FinishscreenHermes", "TimeTop_Value")), testing::StartsWith(best));
        EXPECT_EQ(IsDisplayed(*Part("FinishscreenHermes", "NewBestTimeUnlock")), isNew);
        ApplyState(nullptr, GameState::LevelLoading);
        RunFrames(2);
    }
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
