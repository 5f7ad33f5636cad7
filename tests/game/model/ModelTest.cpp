/*
 * Exercises the model layer: goal and variable records, the run timer, comparison grading, shoe
 * patterns, pooling, the level journal and the content check. Much of it goes through static state
 * such as LevelState and GameModeState, so the order of calls inside a test is part of what it
 * checks. Tests that read the level store or the saved totals spawn the stores scene part first.
 * Where a change takes effect later, as with destroyed objects or an opened chapter, the test runs
 * frames before it looks.
 */
#include "engine/assets/ContentCheck.h"
#include "game/GameTest.h"
#include "game/content/LevelStore.h"
#include "game/model/DemandPool.h"
#include "game/model/GameModeState.h"
#include "game/model/GameState.h"
#include "game/model/LevelState.h"
#include "game/model/StringPool.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using ModelTest = GameTest;

// A poolable component that notes a recycle request but does not hand itself back, so a pool that
// asks for it gains nothing.
struct Item : SuperBehaviour, IPoolable {
    void RegisterPool(Ref<IPool>) override {}
    void Reset() override {}
    void RequestRecycle() override { wasAsked = true; }
    bool wasAsked = false;
};

TEST_F(ModelTest, TheLastGoalLeavesTheOthersAlone) {
    LevelState::RegisterGoal(0, 1);
    LevelState::RegisterGoal(1, 0);
    LevelState::RegisterGoal(1, 2);
    // The value is pinned before goal 9 is touched, so a mistake in the packing of goals 0 and 1
    // shows apart from one caused by the later registrations.
    EXPECT_EQ(LevelState::GoalState(), 502U);
    for (int text = 0; text < 6; ++text) {
        LevelState::RegisterGoal(9, text);
    }
    // These run after goal 9 has been filled with texts 0 to 5, so the answers for goals 0 and 1
    // also show that their records were not overwritten.
    EXPECT_TRUE(LevelState::IsGoalCompleted(9, 6));
    EXPECT_TRUE(LevelState::IsGoalCompleted(1, 1));
    EXPECT_FALSE(LevelState::IsGoalCompleted(1, 3));
    EXPECT_TRUE(LevelState::IsGoalCompleted(0, 7));
}

TEST_F(ModelTest, RegisteredVariablesFeedTheirTotals) {
    Spawn("use: scenes/parts/Stores.yaml");
    LevelState::IncrementVariable("things_broken", 2);
    LevelState::SetVariable("things_broken", 9);
    LevelState::SetVariable("best_streak", 7);
    LevelState::SetVariable("best_streak", 3);
    // The increment of 2 reaches the total, while setting the level's value to 9 adds nothing to
    // it. The streak keeps its highest value, so setting 3 after 7 leaves 7.
    EXPECT_EQ(SaveGame::Stats()->GetVariable("things_broken"), 2);
    EXPECT_EQ(SaveGame::Stats()->GetVariable("best_streak"), 7);
}

// The freeze is used up before the timer moves. Of 5000 ms, the first open interval of 2 s takes
// 2000 and leaves 3000. The second lasts 4 s, of which 3 finish the freeze and 1 reaches the
// timer, giving 1000.
TEST_F(ModelTest, TheRunTimerCountsOnlyOpenUnfrozenIntervals) {
    GameModeState::Pause();
    EXPECT_EQ(GameModeState::Timer(), 0);
    GameModeState::Start(0);
    GameModeState::Freeze(5000);
    GameModeState::Resume();
    Time::Advance(2);
    GameModeState::Pause();
    // A minute passes while the timer is paused, and it must drain neither the freeze nor the run.
    Time::Advance(60);
    EXPECT_EQ(GameModeState::FreezeTimer(), 3000);
    GameModeState::Resume();
    Time::Advance(4);
    GameModeState::End();
    // A second End and a late Pause find no open interval, so they must not add the last one
    // again.
    GameModeState::End();
    GameModeState::Pause();
    EXPECT_EQ(GameModeState::Timer(), 1000);
}

TEST_F(ModelTest, AnUnmetComparisonIsGradedBelowOne) {
    // The columns are operator, left, right, maximum and expected grade, and the minimum is fixed
    // at 0. For LessThan with 5 against 5 the value stands right at the bound but the comparison
    // fails, so the grade stops at 0.999. GreaterThanOrEqual gives 3 / 10 = 0.3, and Equal gives 1
    // - 2 / 4 = 0.5. The last row has an empty range and must yield 0 rather than a division by
    // zero.
    const std::tuple<Operator, double, double, double, float> cases[] = {
        {Operator::LessThan, 3, 5, 15, 1},   {Operator::LessThan, 5, 5, 15, 0.999f},
        {Operator::LessThan, 20, 5, 15, 0},  {Operator::GreaterThanOrEqual, 3, 10, 10, 0.3f},
        {Operator::Equal, 6, 4, 4, 0.5f},    {Operator::NotEqual, 4, 4, 4, 0},
        {Operator::GreaterThan, 0, 0, 0, 0},
    };
    for (const auto& [op, left, right, max, expected] : cases) {
        EXPECT_FLOAT_EQ(OperatorExtensions::EvaluateProgress(op, left, right, 0, max), expected) << EnumName(op);
    }
}

TEST_F(ModelTest, PatternGapsStayAndEnumerationsKeepTheirOwnNames) {
    const ShoePattern gapped(ShoeType::Basic, ShoeType::None, ShoeType::Wildcard);
    // The None in the middle is not counted, so three arguments give length 2. Neither the gap nor
    // the wildcard adds anything to the filter.
    EXPECT_EQ(gapped.Length(), 2);
    EXPECT_EQ(ToFilter(gapped), ShoeFilter::Basic);
    EXPECT_FALSE(ORM::Contains(ShoeFilter::All, ShoeType::Rebel));
    EXPECT_EQ(StringPool::Format("{0}", ShoeType::Fire), "Fire");
    EXPECT_EQ(StringPool::Format("{0}", GameMode::Hermes), "Hermes");
}

TEST_F(ModelTest, APoolGrowsWhenShortAndNeverHandsOutADeadItem) {
    Types::Register<Item>();
    const auto parent = SceneObject::Create();
    Pool<Item> pool(Spawn("components: [Item]"), parent->transform(), 2);
    // One pooled item is destroyed without the pool being told. The frames let the destruction
    // happen, so Get has to pass over the dead entry.
    Destroy(parent->Child(0));
    RunFrames();
    const Ref<Item> first = pool.Get();
    ASSERT_TRUE(first);
    const Ref<Item> second = pool.Get();
    const Ref<Item> third = pool.Get();
    // Short of items, the pool asked the first one to come back. Item ignores that, so the pool
    // has to grow to serve the other requests.
    EXPECT_TRUE(first->wasAsked);
    for (const Ref<Item>& item : {first, second, third}) {
        pool.Return(item);
    }
    RunFrames();
    // The pool was made for 2, so of three returned items it keeps two and destroys the one
    // returned last, which makes that reference false.
    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_FALSE(third);
}

TEST_F(ModelTest, TheJournalNumbersLevelsAndABossOpensTheNextChapter) {
    Spawn("use: scenes/parts/Stores.yaml");
    const Ref<LevelStore> store = LevelStore::Instance();
    // Each secret takes the number of the level with two goals that leads to it, and is no progress.
    EXPECT_EQ(store->Journal()->SecretLevelCount(), 2);
    EXPECT_EQ(store->Journal()->LevelCount(), 16);
    // The tuples hold the secret level's id, the id of the level leading to it, and the journal
    // number they share.
    for (const auto& [secret, from, number] : {std::tuple(23, 22, 2), {45, 44, 10}}) {
        EXPECT_EQ(store->GetLevelById(secret)->LevelNumber(), "00-S");
        EXPECT_EQ(store->Journal()->LevelNumbers().At(secret), number);
        EXPECT_EQ(store->Journal()->LevelNumbers().At(from), number);
        EXPECT_EQ(store->GetLevelById(from)->Goals().at(1).NextLevel(), secret);
        // The first goal of both levels leads to the same place, so a secret is a detour that
        // rejoins the main path.
        EXPECT_EQ(store->GetLevelById(from)->Goals().at(0).NextLevel(), store->GetLevelById(secret)->Goals().at(0).NextLevel());
    }
    EXPECT_EQ(store->GetLevelById(24)->LevelNumber(), "03");
    EXPECT_EQ(store->GetLevelById(41)->LevelNumber(), "11");
    EXPECT_EQ(store->GetLevelById(62)->LevelNumber(), "03-B");
    const auto& progressMax = store->WorldStatsCache()->WorldProgressLevelCountsMax();
    // The maxima add up from world to world: 7 for A, 4 more for B, 5 more for C, which makes the
    // 16 levels of the journal.
    EXPECT_THAT((std::vector{progressMax.At('A'), progressMax.At('B'), progressMax.At('C')}), ElementsAre(7, 11, 16));

    EXPECT_FALSE(store->Journal()->ChapterMap().At('B').IsUnlocked());
    LevelData::GetLevelById(store->GetWorldByKey('A')->BossLevel()->Id(), true)->SetTaskTwoCompleted(true);
    RunFrames();
    EXPECT_TRUE(store->Journal()->ChapterMap().At('B').IsUnlocked());
    EXPECT_FALSE(store->Journal()->ChapterMap().At('Z').IsUnlocked());
    // The counts add up in the same way, so one finished level in A already shows under C.
    EXPECT_EQ(store->WorldStatsCache()->WorldProgressLevelCounts().At('C'), 1);
    EXPECT_EQ(store->WorldStatsCache()->TotalStickers(), 0) << "the level is still locked";
}

TEST_F(ModelTest, TheContentCheckNamesWhatWouldFailInSilence) {
    AddAsset(
        "levels/A01_PiggyBank.yaml",
        "{type: LevelDefinition, m_Id: 21, m_Ref: A01, m_Goals: [{m_NextLevel: 99}], m_ShoePattern: [Basic, Ice]}");
    AddAsset("Wrong.yaml", "components: [MoveAction: {m_ActionMode: Target}]");
    // Both columns use the same two placeholders but in swapped order, and that is enough to be
    // reported.
    AddAsset("Texts.yaml", "{type: StringSheet, columns: [en, de], strings: {K: ['{a} {b}', '{b} {a}']}}");
    // Lists a template for Basic alone, so the pattern above is reported for Ice and not for
    // Basic.
    AddAsset("scenes/parts/ShoeStore.yaml",
             "components: [ShoeStore: {m_shoeProjectileItems: [{m_key: Basic, m_data: shoes/Basic.yaml}]}]");
    AddAsset("NoTouch.inputactions", R"({"version": 1, "name": "NoTouch", "maps": [], "controlSchemes": []})");
    AddAsset("Overlay.yaml", "components: [TouchOverlay: {inputActionAsset: NoTouch.inputactions}]");
    // Only a scene needs the router: a prop may stand in a level, which the game scene and its HUD play.
    AddAsset("scenes/Attract.yaml", "name: Attract\nchildren: [{name: Call, components: [OpenUIOnActivate]}]");
    AddAsset("Prop.yaml", "components: [OpenUIOnActivate]");
    const std::vector<std::string> mistakes = ContentCheck::Run();
    for (const char* text : {"three tasks", "1 to 6 success", "level 99", "Target is required", "same placeholders",
                             "A01_PiggyBank.yaml:1: m_ShoePattern names the shoe Ice, which has no projectile template",
                             "Overlay.yaml:1: the input asset NoTouch has no action map 'GameplayTouch'",
                             "Attract.yaml:2: opening WishlistDialog needs a HUDManager in the scene"}) {
        EXPECT_THAT(mistakes, testing::Contains(HasSubstr(text)));
    }
    EXPECT_THAT(mistakes, testing::Not(testing::Contains(AnyOf(HasSubstr("shoe Basic"), HasSubstr("Prop.yaml")))));
    // A level with no overlay camera positions still loads, and asking for a random one gives zero
    // instead of failing.
    EXPECT_THAT(Assets::Load<LevelDefinition>("levels/A01_PiggyBank.yaml")->GetRandomOverlayCameraPosition(),
                IsNear(Vec3(0), 0));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
