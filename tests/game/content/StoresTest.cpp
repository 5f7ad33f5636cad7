/*
 * Covers the stores that load sprites, levels and worlds, along with warmup progress and the
 * forced settings of a development scene. Most tests spawn a component from text, let frames run
 * and read its results. The longest one changes saved level records and follows them into the
 * cached world statistics.
 */
#include "game/GameTest.h"
#include "game/content/DevScene.h"
#include "game/content/LevelStore.h"
#include "game/save/SaveGame.h"
#include "game/content/UIStore.h"
#include "game/content/Warmup.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using StoresTest = GameTest;

TEST_F(StoresTest, AWarmupCountsByItsMode) {
    const auto warm = [this](const std::string& inParallel) {
        return Spawn("components: [Warmup: {m_WarmupOnStart: true, m_Assets: [props/Vase.yaml, props/Ball.yaml], "
                     "m_Labels: [Worlds], m_LoadInParallel: " +
                     inParallel + "}]")
            ->GetComponent<Warmup>();
    };
    const Ref<Warmup> parallel = warm("true");
    const Ref<Warmup> staggered = warm("false");
    RunSeconds(1);
    // Both warmups have the same three entries, two assets and a label, yet after one second one
    // reports 3 and the other 1.5. Progress is thus no fraction of one, and its value depends on
    // the loading mode.
    EXPECT_EQ(parallel->Progress(), 3);
    EXPECT_EQ(staggered->Progress(), 1.5);
    EXPECT_EQ(staggered->CountIncludingSubAssets(), 7);
}

TEST_F(StoresTest, OverlappingLoadsShareOneSpriteAndAMissingOneIsNone) {
    const Ref<UIStore> store = Spawn("components: [UIStore]")->GetComponent<UIStore>();
    const auto first = store->LoadUISprite("Sticker_A");
    // Asked for before any frame has run, so that it overlaps the first load. Equal ids then show
    // that both got the same sprite.
    const auto second = store->LoadUISprite("Sticker_A");
    ASSERT_TRUE(RunUntil([&] { return first.IsDone() && second.IsDone(); }));
    ASSERT_TRUE(first.Get());
    EXPECT_EQ(first.Get().Id(), second.Get().Id());
    EXPECT_FALSE(store->LoadUISpriteSync("NoSuchSprite"));
    EXPECT_FALSE(store->LoadKeySync(InputMode::Touch, InputType::Submit));
    EXPECT_EQ(store->LoadKeySync(InputMode::PS4, InputType::SwingL)->Name(), "Key_SwingL");
}

TEST_F(StoresTest, ADevSceneManagerForcesNothingInAnOrdinaryScene) {
    Spawn("components: [DevSceneManager: {m_ForceLevelIndex: 5, m_ForceGameMode: Hermes}]");
    RunFrames();
    EXPECT_THAT(m_log.Warnings(), ElementsAre(HasSubstr("not a Dev Scene")));
    // The forced level and mode set above must not leak out: no level is forced, and the mode
    // reads Adventure rather than Hermes.
    EXPECT_FALSE(DevSceneManager::ForceLevel());
    EXPECT_EQ(DevSceneManager::ForceGameMode(), GameMode::Adventure);
}

TEST_F(StoresTest, TheFirstOfTwoLevelsWithOneIdIsKeptAndTheCountsRunOverTheWorlds) {
    AddAsset("levels/Z99_Copy.yaml", "{type: LevelDefinition, m_Id: 21, m_Ref: Copy}");
    // The label's pattern takes in the added copy as well. Both files must be in place before the
    // stores are spawned and load the levels.
    AddAsset("catalog.yaml", "{addresses: {}, labels: {Levels: [levels/*_*.yaml]}}");
    Spawn("use: scenes/parts/Stores.yaml");
    const Ref<LevelStore> store = LevelStore::Instance();
    EXPECT_EQ(store->GetLevelById(21)->Ref(), "A01");
    EXPECT_THAT(m_log.Warnings(), testing::Contains("Level Id 21 already exists in the loaded levels. Skipping duplicate."));
    EXPECT_TRUE(store->GetLevelById(22));
    const std::size_t levelCount = store->Levels().size();
    // Repeated calls hand out the same list, and looking up an unknown id must not add an entry to
    // it.
    EXPECT_EQ(&store->Levels(), &store->Levels());
    EXPECT_FALSE(store->GetLevelById(9999));
    EXPECT_EQ(store->Levels().size(), levelCount);

    const Ref<WorldStatsCache> stats = store->WorldStatsCache();
    EXPECT_EQ(stats->TotalStickers(), 0);
    const int firstWorldLevels = stats->WorldProgressLevelCountsMax().At('A');
    // Three stickers for each level of the world, secret levels included.
    EXPECT_EQ(stats->WorldStickerCountsMax().At('A'), 3 * std::ssize(store->GetWorldByKey('A')->Levels()));

    // Completes the first so many tasks: with 2, tasks one and two are done and task three is not.
    const auto record = [](int id, bool unlocked, int tasks) {
        const auto level = LevelData::GetLevelById(id, true);
        level->SetIsUnlocked(unlocked);
        level->SetTaskOneCompleted(tasks > 0);
        level->SetTaskTwoCompleted(tasks > 1);
        level->SetTaskThreeCompleted(tasks > 2);
    };
    record(21, true, 2);
    record(24, false, 1);
    ASSERT_TRUE(store->GetLevelById(23)->IsSecret());
    record(23, true, 3);
    RunFrames();
    // A locked level's stickers do not count, though it is progress; a secret one's count, but it is no progress.
    EXPECT_EQ(stats->TotalStickers(), 5);
    // Level 21 gives 2 stickers and secret level 23 gives 3, which makes 5. Levels 21 and 24 are
    // the two that count as progress.
    EXPECT_EQ(stats->WorldStickerCounts().At('A'), 5);
    EXPECT_EQ(stats->TotalProgressLevels(), 2);

    // Progress counts run on from world to world. With 10 ordinary levels in the first world and 8
    // in the second, their maxima would be 10 and 18. That is also why each world shows the 2 made
    // in world A.
    int before = 0;
    for (const auto& [key, world] : store->Worlds()) {
        EXPECT_EQ(stats->WorldProgressLevelCounts().At(key), 2) << key;
        const int own = static_cast<int>(std::ranges::count_if(
            world->Levels(), [](const Ref<LevelDefinition>& level) { return !level->IsSecret(); }));
        EXPECT_EQ(stats->WorldProgressLevelCountsMax().At(key), before + own) << key;
        before += own;
    }
    EXPECT_EQ(before, stats->TotalProgressLevelsMax());
    // Holds only if later worlds add levels of their own, so the running sum was really put to
    // use.
    EXPECT_GT(before, firstWorldLevels);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
