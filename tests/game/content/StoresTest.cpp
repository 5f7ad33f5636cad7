#include "game/GameTest.h"
#include "game/content/DevScene.h"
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
    EXPECT_EQ(parallel->Progress(), 3);
    EXPECT_EQ(staggered->Progress(), 1.5);
    EXPECT_EQ(staggered->CountIncludingSubAssets(), 7);
}

TEST_F(StoresTest, OverlappingLoadsShareOneSpriteAndAMissingOneIsNone) {
    const Ref<UIStore> store = Spawn("components: [UIStore]")->GetComponent<UIStore>();
    const auto first = store->LoadUISprite("Sticker_A");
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
    EXPECT_FALSE(DevSceneManager::ForceLevel());
    EXPECT_EQ(DevSceneManager::ForceGameMode(), GameMode::Adventure);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
