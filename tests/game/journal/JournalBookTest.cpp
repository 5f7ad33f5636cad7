/*
 * Drives the journal through its fixture: levels are earned in the save, the book is opened, and
 * keys, clicks or touches move it while the tests read spreads, selection and dialogs. Earned
 * progress has to be in place before the opening, because the book picks its spread and its new
 * stickers from it. Several tests compare instance ids to tell whether pages were cloned ahead of
 * time. The last part feeds random input to three set-ups of the book to bring out faults in the
 * middle of a turn.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/journal/JournalGameMode.h"
#include "game/journal/JournalTest.h"
#include "game/journal/LevelSelectDialog.h"
#include "game/journal/pages/JournalPageControllerGameModeScore.h"
#include "game/journal/pages/JournalPageControllerPanel.h"
#include "game/journal/pages/PageTemplates.h"
#include "game/journal/pages/ScoreElement.h"
#include "game/model/LevelState.h"
#include "game/platform/services/PlatformRecords.h"
#include "game/platform/services/Services.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

using namespace testing;

// Takes the first label found under the element, so the element must exist and contain one.
std::string TextOf(const Element* element) {
    return element->Find<Label>()->Text();
}

TEST_F(JournalTest, ANewPlayerReadsFromTheFrontUpToTheLockedEnding) {
    Earn(21, 21, 0);
    OpenBook();
    std::vector<std::string> visited;
    for (const char* key : {"enter", "enter", "rightArrow", "rightArrow", "downArrow", "rightArrow", "rightArrow",
                            "rightArrow", "leftArrow"}) {
        // Records the spread before the key is pressed, so the first entry is the opening spread
        // and the effect of the last key is checked after the loop. The last two entries are equal
        // because the right arrow does not get past the locked ending.
        visited.push_back(Spread() + (Selected().empty() ? "" : Format(" {0}", Selected().back())));
        Key(key);
    }
    EXPECT_THAT(visited,
                ElementsAre("PageOne|PageChapters", "StoryBossA1|StoryBossA2", "A4|B4 21", "A4|B4 22", "A4|B4 25",
                            "A4|B4 27", "A4|B4 28", "StoryBossA3|StoryBossA4", "StoryBossA3|StoryBossA4"));
    EXPECT_THAT(Selected(), ElementsAre(28));

    Key("rightArrow");
    EXPECT_EQ(TextOf(Get("PageR")->Find("UnlockText")), "Levels done: 0 / 7");
    EXPECT_FALSE(Get<JournalPageFlip>("PageNext")->IsVisible());
}

TEST_F(JournalTest, ATurnShowsPagesClonedWhileTheBookWasIdleAndARushedOneClonesThemThen) {
    Earn(21, 21, 0);
    OpenBook();
    RunSeconds(1);
    // Whether the page's content was cloned before that object was made.
    const auto madeBefore = [](const Ref<Element>& page, ObjectId id) {
        // Ids grow as objects are made, so a last child with a smaller id than the marker is older
        // than it.
        return page->Child(page->ChildCount() - 1)->InstanceId() < id;
    };
    // The idle second before this gave the book time to clone its next pages, and this element
    // marks the end of that time.
    const ObjectId beforeTurn = Element::Create()->InstanceId();
    Click(Get("PageNext"));
    // The new right page lies flat under the turning one from the start.
    const Ref<Element> right = Get("PageR")->Child(0);
    EXPECT_EQ(right->Name(), "Page_StoryBossA2");
    EXPECT_TRUE(madeBefore(right, beforeTurn));

    const ObjectId beforeRush = Element::Create()->InstanceId();
    // The second click follows at once, with no idle time to prepare the pages after next, so
    // their content must be newer than the marker.
    Click(Get("PageNext"));
    RunSeconds(0.3);
    EXPECT_EQ(Spread(), "A4|B4");
    EXPECT_FALSE(madeBefore(Get("PageL")->Child(0), beforeRush));
    EXPECT_FALSE(madeBefore(Get("PageR")->Child(0), beforeRush));
}

TEST_F(JournalTest, TheBookOpensOnPagesClonedWhileItWasClosedAndOnlyOnce) {
    Earn(21, 21, 0);
    const Task<> load = Scenes::Load("MainMenu");
    // The scene is loaded but the book stays closed for three seconds, which is when its first
    // pages get cloned.
    RunSeconds(3);
    m_root = Scenes::FindFirst<JournalAdventure>()->Root();
    const ObjectId beforeOpening = Element::Create()->InstanceId();
    // Opens the book directly by state. The marker was made just before, so anything cloned during
    // the opening has a larger id.
    ApplyState({}, GameState::LevelSelect);
    RunSeconds(0.3);
    EXPECT_EQ(Spread(), "PageOne|PageChapters");
    for (const char* side : {"PageL", "PageR"}) {
        const Ref<Element> page = Get(side)->Child(0);
        EXPECT_LT(page->Child(page->ChildCount() - 1)->InstanceId(), beforeOpening) << side;
    }

    // Once opened the book has used them up: the next visit clones its pages as it opens.
    const ObjectId beforeReopening = Element::Create()->InstanceId();
    Reopen();
    const Ref<Element> page = Get("PageL")->Child(0);
    EXPECT_GT(page->Child(page->ChildCount() - 1)->InstanceId(), beforeReopening);
}

TEST_F(JournalTest, NewStickersPopInOnTheSpreadThatTheBookOpensOn) {
    Earn(21, 22, 0);
    // Two of the three tasks are done but not yet shown in the book, so two stickers are new.
    LevelData::GetLevelById(21)->SetTaskOneCompleted(true);
    LevelData::GetLevelById(21)->SetTaskThreeCompleted(true);
    const Task<> load = Scenes::Load("MainMenu");
    RunFrames(2);
    m_root = Scenes::FindFirst<JournalAdventure>()->Root();
    ApplyState({}, GameState::LevelSelect);

    // Reads the current scale of each sticker slot on the panel of level 21, in slot order.
    const auto scales = [this] {
        std::vector<float> sizes;
        for (const Ref<Element>& slot : PanelOf(21)->FindAll({}, "journal-panel__sticker")) {
            sizes.push_back(slot->Resolved().scale.x);
        }
        return sizes;
    };
    // Waits for the moment when the first slot has been shrunk to nothing, so that the times below
    // count from the start of the animation.
    ASSERT_TRUE(RunUntil([&] { return scales()[0] == 0; }, 0.1));
    RunSeconds(0.12);
    // The new stickers pop in one after the other: the first is growing, the second still waits at
    // 0, and the slot without a new one keeps its full size.
    EXPECT_THAT(scales(), ElementsAre(Gt(0), 0, 1));
    RunSeconds(0.4);
    EXPECT_THAT(scales(), Each(1));
    // Showing the stickers also claims them, so they do not pop in again.
    EXPECT_FALSE(LevelData::GetLevelById(21)->AnyTaskUnclaimed());
    EXPECT_THAT(Selected(), ElementsAre(22));
}

TEST_F(JournalTest, TheDialogShowsTheRecordAndAnyMoveDismissesIt) {
    Earn(21, 26, 1);
    LevelData::GetLevelById(26)->SetBestTime(TimeSpan::FromSeconds(75.509));
    const Ref<JournalAdventure> book = OpenBook();
    const Ref<LevelSelectDialog> dialog = Scenes::FindFirst<LevelSelectDialog>();
    Key("enter");
    ASSERT_TRUE(dialog->IsOpen());
    // The time is cut to hundredths and not rounded: 75.509 s reads 01:15.50, where rounding would
    // give 01:15.51.
    EXPECT_EQ(TextOf(dialog->Root()->Find("StatsTimeValue")), "Best: 01:15.50");
    EXPECT_TRUE(PanelOf(21)->IsInBackground());
    // The picked panel stays in view, beside the dialog.
    EXPECT_GT(PanelOf(26)->PanelBounds().Min().x, 0);
    // The panel's right edge lies left of the dialog's left edge, so neither covers the other.
    EXPECT_LT(PanelOf(26)->PanelBounds().Max().x, dialog->Root()->Find("LevelSelect")->PanelBounds().Min().x);

    Key("leftArrow");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(PanelOf(21)->IsInBackground());
    // The arrow only closed the dialog, and the selection did not move with it.
    EXPECT_THAT(Selected(), ElementsAre(26));

    Key("enter");
    Key("escape");
    // Escape closes the dialog without leaving the book, so the state is unchanged and the book
    // takes input again.
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelSelect);
    EXPECT_TRUE(book->IsInteractable());
}

TEST_F(JournalTest, ClearingTheSelectionLeavesTheActiveSideAlone) {
    Earn(21, 24, 1);
    const Ref<JournalAdventure> book = OpenBook();
    book->State().LevelState()->Set(22);
    ASSERT_EQ(book->State().ActivePage(), Direction1D::Left);
    int turns = 0;
    book->State().OnActivePageChanged += [&](const Sender&, Direction1D) { ++turns; };
    // As when the pointer crosses the gap between two panels.
    book->State().LevelState()->Unset();
    // An empty selection belongs to neither side, so it must not count as a change of page. Only
    // picking level 25, on the right page, turns the active side.
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(book->State().ActivePage(), Direction1D::Left);
    EXPECT_THAT(Selected(), IsEmpty());
    book->State().LevelState()->Set(25);
    EXPECT_EQ(book->State().ActivePage(), Direction1D::Right);
    EXPECT_THAT(Selected(), ElementsAre(25));
}

TEST_F(JournalTest, APanelIsHitWhereItsShapeIsDrawnOnEitherPage) {
    Earn(21, 24, 1);
    OpenBook();
    // Takes a point as a fraction of the panel's box, measured from its top left, scales it to
    // screen pixels and converts it to the coordinates that the hit test expects.
    const auto isHit = [this](int level, Vec2 fraction) {
        const Rect box = PanelOf(level)->PanelBounds();
        return PanelOf(level)->OverlapsPoint(
            App::ScriptedDevices::FromTopLeft((box.Min() + box.Size() * fraction) * UiPanel::ScreenScale()));
    };
    // The first of these is cut away at the bottom right, and the second at the top right.
    EXPECT_TRUE(isHit(21, {0.02, 0.9}) && isHit(25, {0.02, 0.1}));
    EXPECT_FALSE(isHit(21, {0.98, 0.9}) || isHit(25, {0.98, 0.1}));
}

TEST_F(JournalTest, PanelsWithoutALevelAreLeftAlone) {
    const Ref<JournalAdventure> book = OpenBook();
    // The comma operator registers the asset before it is loaded, within one initialiser.
    const Ref<LevelDefinition> unnumbered =
        (AddAsset("Stray.yaml", "{type: LevelDefinition, m_Id: 99, m_isSecret: true}"),
         Assets::Load<LevelDefinition>("Stray.yaml"));
    // The left page gets two panels, one with no level at all and one with a level whose id
    // belongs to no numbered level.
    JournalPageControllerPanel page({*PageTemplates::Create(PageLayout::A4), book->State(), Direction1D::Left, book},
                                    {PageLayout::A4, nullptr, {nullptr, unnumbered}});
    book->StartRoutine(page.Animate());
    // The page goes away while its animation routine has only just been started, and the routine
    // has to cope with that.
    page.Dispose();
    // Only the panel that has a level is bound. Its number falls back to 0, and the id on the
    // empty one finds no level.
    ASSERT_THAT(page.BoundPanels(), ElementsAre(page.Panels()[1]));
    EXPECT_EQ(page.Panels()[1]->LevelNumber(), 0);
    EXPECT_EQ(LevelData::GetLevelById(page.Panels()[0]->LevelId()), nullptr);
}

TEST_F(JournalTest, ABonusLevelOpensOnlyWithItsStickersAndWorldsUnlockInTurn) {
    Earn(21, 28, 2);
    const Ref<JournalAdventure> book = OpenBook();
    // Worlds are unlocked one at a time while the book is open: B has come by 6.5 s, and Z only
    // during the seven seconds after that.
    RunSeconds(6.5);
    EXPECT_THAT(SaveGame::Stats()->UnlockedWorlds(), ElementsAre('A', 'B'));
    RunSeconds(7);
    EXPECT_THAT(SaveGame::Stats()->UnlockedWorlds(), ElementsAre('A', 'B', 'Z'));

    Click(Get("TabsR")->Find("CTab"));
    // World C is still locked, so its tab does nothing and the book stays in chapter A.
    EXPECT_EQ(book->State().Chapter(), 'A');
    Click(Get("TabsR")->Find("ZTab"));
    RunSeconds(0.3);
    Click(PanelOf(62));
    Click(PanelOf(61));
    RunSeconds(0.6);
    // The click unlocks level 61 but does not open the dialog as well, while 62 stays locked
    // although it was clicked first.
    EXPECT_TRUE(LevelData::GetLevelById(61)->IsUnlocked());
    EXPECT_FALSE(LevelData::GetLevelById(62)->IsUnlocked());
    EXPECT_FALSE(Scenes::FindFirst<LevelSelectDialog>()->IsOpen());
}

TEST_F(JournalTest, TheLinksPageTakesTheFocusAndOneEnterOpensOneLink) {
    Earn(21, 28, 1);
    Earn(41, 45, 0);
    OpenBook();
    for (const char* key : {"rightArrow", "upArrow", "downArrow", "enter"}) {
        Key(key);
    }
    // Each opened link writes one log line, so a second opening from the same key press would be
    // counted here.
    EXPECT_THAT(m_log.Lines(LogLevel::Info), testing::Contains(StartsWith("Open link: ")).Times(1));
    EXPECT_THAT(m_log.Lines(LogLevel::Info), testing::Contains(EndsWith("/chat")));
}

TEST_F(JournalTest, TheTimedBookLocksUnbeatenWorldsAndReopensWhereItWasLeft) {
    Earn(21, 28, 1);
    OpenBook<JournalGameMode>("MainMenu", GameState::GameModeSelect);
    Key("enter");
    Key("rightArrow");
    Reopen(GameState::GameModeSelect);
    // The book was left on this locked spread and must come back to it. Enter does nothing there,
    // so the state below stays the same.
    EXPECT_EQ(TextOf(Get("UnlockText")), "Levels done: 7 / 12");
    Key("enter");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::GameModeSelect);

    Key("leftArrow");
    Key("enter");
    // Loading may or may not have finished by now, so either state shows that the level was
    // started.
    EXPECT_THAT(GameStateCore::CurrentState(), AnyOf(GameState::GameScene, GameState::LevelLoading));
    EXPECT_EQ(GameStateCore::CurrentGameMode(), GameMode::Hermes);
}

TEST_F(JournalTest, TheBoardAddsThePlayersRowAndIsOfflineOnlyAfterAFailure) {
    // Text that is not valid JSON makes the first refresh fail, which is what puts the board
    // offline. It has to be stored before the book opens.
    Services::Save().Set("Leaderboards", "{bad");
    const Ref<JournalGameMode> book = OpenBook<JournalGameMode>("MainMenu", GameState::GameModeSelect);
    Key("enter");
    const Ref<Element> page = Get("Page_GameModeScoreboard");
    EXPECT_TRUE(page->HasClass("journal-page--offline"));
    EXPECT_THAT(m_log.Errors(), testing::Contains(HasSubstr("RefreshScores Exception for mode_A_A")));

    const auto board = book->SpreadController()->PageControllerR().As<JournalPageControllerGameModeScore>();
    const ScorePtr best = std::make_shared<LeaderboardScoreData>("", "rival", "Rival", 1000, 1, DateTime());
    const ScorePtr own =
        std::make_shared<LeaderboardScoreData>("", Services::Auth().UserID(), "Me", 9000, 14, DateTime());
    // When the list lacks the player, two rows are added: none becomes 2 and one becomes 3. When
    // the player is already listed, the two scores stay two rows.
    const std::pair<ScoreList, std::size_t> cases[] = {{{}, 2}, {{best, own}, 2}, {{best}, 3}};
    for (const auto& [scores, rowCount] : cases) {
        board->RefreshScoresSync(scores, own);
        // Scores that arrive clear the offline mark, even an empty list of them.
        EXPECT_FALSE(page->HasClass("journal-page--offline"));
        EXPECT_EQ(Get("TableBody")->ChildCount(), rowCount);
        EXPECT_EQ(page->FindByClass<ScoreElement>("scoreboard__row--highlighted")->Rank(), 14);
    }
}

// Runs with a scene and the state in which its book is open. One action is a key, button or click
// at a random point, or a touch that ends to the left, to the right or where it began.
struct JournalMonkeyTest : JournalTest, WithParamInterface<std::tuple<std::string, GameState>> {
    static void ActAtRandom(RandomStream& random) {
        constexpr std::array CONTROLS{"<Keyboard>/leftArrow", "<Keyboard>/rightArrow",  "<Keyboard>/upArrow",
                                      "<Keyboard>/downArrow", "<Keyboard>/enter",       "<Keyboard>/escape",
                                      "<Mouse>/leftButton",   "<Gamepad>/leftShoulder", "<Gamepad>/rightShoulder"};
        const Vec2 point{random.Range(1.f, 1279.f), random.Range(1.f, 719.f)};
        const int choice = random.Range(0, CONTROLS.size() + 3);
        // There are nine controls, so 0 to 8 pick one of them and a higher choice makes a touch.
        if (choice < std::ssize(CONTROLS)) {
            DeviceEvents::Push(ControlChange{DeviceKind::Mouse, "position", point});
            App::ScriptedDevices::Hold(CONTROLS[choice], true);
            App::ScriptedDevices::Hold(CONTROLS[choice], false);
        } else {
            // The end may lie outside the screen: a swipe from x 1200 to the right ends at 1500.
            const Vec2 end = point + Vec2(random.Range(-1, 2) * 300, 0);
            Touch(0, TouchPhase::Began, point);
            Touch(0, TouchPhase::Moved, end);
            Touch(0, TouchPhase::Ended, end);
        }
        // A varying and small number of frames lets the next input land in the middle of a page
        // turn.
        RunFrames(random.Range(1, 12));
    }
};

// Pages are dropped inside their own handlers and in mid-turn, which is where a dangling pointer would hide.
TEST_P(JournalMonkeyTest, TwoMinutesOfRandomInputInTheBookCauseNoFault) {
    const auto [scene, state] = GetParam();
    Earn(21, 28, 3);
    Earn(41, 45, 1);
    const Task<> load = Scenes::Load(scene);
    RunFrames(2);
    // Without a game manager no request leaves the scene, and the book can simply be opened again.
    Destroy(Scenes::FindByName("GameManager"));
    RunFrames();
    // The fixed seed gives the same series of random numbers in each run, so a failure can be
    // repeated.
    RandomStream random(5);
    // The action stands in the loop's last clause, so the state is checked before each one, and a
    // book that was closed by the action before is opened again first.
    for (const double end = Time::RealTime() + 120; Time::RealTime() < end; ActAtRandom(random)) {
        if (GameStateCore::CurrentState() != state) {
            Reopen(state);
        }
    }
}

// The test name joins scene and state, because MainMenu occurs twice and test names within a suite
// must differ.
INSTANTIATE_TEST_SUITE_P(Books, JournalMonkeyTest,
                         Values(std::tuple("MainMenu", GameState::LevelSelect),
                                std::tuple("MainMenuFallback", GameState::LevelSelect),
                                std::tuple("MainMenu", GameState::GameModeSelect)),
                         [](const auto& info) { return std::get<0>(info.param) + EnumName(std::get<1>(info.param)); });

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
