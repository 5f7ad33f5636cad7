/*
 * Follows whole levels through the real managers, from the first shoe on the foot to a win, a loss
 * or a replay. Play starts a level from inline YAML, Throw launches a shoe, and Reaches waits for
 * a game state. Counts live in LevelState and outlast single calls, so several tests set them by
 * hand to single out one rule, and waits are needed because shots are counted some frames after
 * they are made.
 */
#include "game/gameplay/LevelTest.h"
#include "game/gameplay/flow/AchievementManager.h"
#include "game/gameplay/player/ShootLogic.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using LevelFlowTest = LevelTest;

TEST_F(LevelFlowTest, AWinIsGradedAndItsAchievementsReachTheService) {
    Play("[]", "Basic", "m_isBoss: true");
    Throw({5, 35, 0});
    // The boss card slows time, so the step that counts the shot may be many frames away.
    ASSERT_TRUE(RunUntil([] { return LevelState::ShoeCountUsed() == 1; }));
    RunFrames(3);
    // The shot has been counted by now, and setting the count back lets the same win also qualify
    // as one without a shoe used. Both achievements are expected below.
    LevelState::SetShoeCountUsed(0);
    ShoeManager::Instance()->ShoeImpact();
    ScoreManager::Instance()->CompleteLevel(0);
    ASSERT_TRUE(Reaches(GameState::ScoreState));
    RunSeconds(1.5);

    EXPECT_EQ(LevelData::GetLevelById(21)->StickerCount(), 3);
    EXPECT_TRUE(LevelData::GetLevelById(23)->IsUnlocked());
    const std::vector<std::string> requests = TakeRequests();
    for (const char* key : {"shoes_thrown", "secret_level", "high_shoe", "no_shoe_used", "boss_a", "stickers_a"}) {
        EXPECT_THAT(requests, testing::Contains(HasSubstr(key)));
    }
    // This one was already reported with the win, so asking again must send nothing.
    AchievementManager::Instance()->UnlockAchievement(AchievementManager::SECRET_LEVEL);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(LevelFlowTest, ABonusLevelWithoutItsStickersStaysLocked) {
    Play("[]");
    ScoreManager::Instance()->CompleteLevel(1);
    // The minus sign marks the next level as one that is still locked: level 61 is offered, but
    // cannot be played yet.
    EXPECT_EQ(LevelState::NextLevelIndex(), -61);
    EXPECT_FALSE(LevelData::GetLevelById(61)->IsUnlocked());
}

TEST_F(LevelFlowTest, RetiringMoreShoesThanThereWereLosesAfterAnyPostponement) {
    Play("[]");
    // The postponement has to come before the impacts. It holds the failure back for one second,
    // so at 0.9 nothing has failed yet, and the loss follows by itself afterwards.
    ScoreManager::Instance()->PreventFailForSeconds(1);
    for (int i = 0; i < 5; ++i) {
        ShoeManager::Instance()->ShoeImpact();
    }
    RunSeconds(0.9);
    EXPECT_FALSE(ScoreManager::Instance()->IsFailing());
    EXPECT_TRUE(Reaches(GameState::FailState));
}

TEST_F(LevelFlowTest, ShoesComeInPairsThatFollowThePatternAndTheLastTwoCannotBeTaken) {
    Play("[]");
    ShoeManager& shoes = *ShoeManager::Instance();
    std::vector<int> reloads;
    ShoeManager::OnShoeReloaded += [&reloads](const Sender&, int count) { reloads.push_back(count); };
    shoes.Deploy({ShoeType::Fire, ShoeType::Ice}, 5);
    EXPECT_EQ(reloads, std::vector{2});
    EXPECT_EQ(std::pair(shoes.ShoeR(), shoes.ShoeL()), std::pair(ShoeType::Fire, ShoeType::Ice));

    // High above the level, so that nothing lands while the shots are counted.
    std::vector<ShoeType> thrown;
    for (int shot = 1; shot <= 5; ++shot) {
        thrown.push_back(Throw({-30, 100, 0})->ShoeType());
        // Each shot must be counted before the next is made, since the pair is reloaded according
        // to the shoes already used.
        ASSERT_TRUE(RunUntil([shot] { return LevelState::ShoeCountUsed() == shot; }, 1));
        if (shot == 1) {
            // The right foot shoots first, and its place stays empty until the left shoe is gone
            // too.
            EXPECT_EQ(std::pair(shoes.ShoeR(), shoes.ShoeL()), std::pair(ShoeType::None, ShoeType::Ice));
        }
    }
    EXPECT_EQ(thrown, (std::vector{ShoeType::Fire, ShoeType::Ice, ShoeType::Fire, ShoeType::Ice, ShoeType::Fire}));
    // Five shoes arrive as two pairs and a single one, and the pattern runs on across the pairs
    // instead of starting afresh with each.
    EXPECT_EQ(reloads, (std::vector{2, 2, 1}));
    EXPECT_FALSE(shoes.ShoesEquipped());

    shoes.Deploy(ShoeType::Basic, 3);
    EXPECT_TRUE(shoes.DeductShoe());
    EXPECT_EQ(std::tuple(LevelState::ShoeCountLost(), LevelState::ShoeCountRetired(), shoes.CountLeft()),
              std::tuple(1, 1, 2));
    // Of three shoes one could be taken. With two left the request is refused and the count stays.
    EXPECT_FALSE(shoes.DeductShoe());
    EXPECT_EQ(shoes.CountLeft(), 2);

    shoes.Deploy(ShoeType::Basic, 999);
    EXPECT_TRUE(shoes.DeductShoe());
    shoes.ShoeImpact();
    // At 999 the supply acts as endless: the deduction reports success, yet neither it nor the
    // impact moves a counter.
    EXPECT_EQ(std::tuple(LevelState::ShoeCountLost(), LevelState::ShoeCountRetired(), shoes.CountLeft()),
              std::tuple(0, 0, 999));
}

TEST_F(LevelFlowTest, TheFootShootsOnlyAWornShoeWhileTheRiderIsSeatedAndTheLevelRuns) {
    Play("[]");
    ASSERT_TRUE(RunUntil([] { return LevelState::ShoeCountWorn() == 2; }, 2));
    ShootLogic& foot = *Scenes::FindFirst<ShootLogic>();
    // True when the shot raised the count by exactly one. The three frames give the shot time to
    // be counted.
    const auto firesAShoe = [&foot] {
        const int before = LevelState::ShoeCountUsed();
        foot.Shoot();
        RunFrames(3);
        return LevelState::ShoeCountUsed() - before == 1;
    };

    LevelState::SetShoeCountWorn(0);
    EXPECT_FALSE(firesAShoe()) << "nothing on the feet";
    LevelState::SetShoeCountWorn(2);
    ShoeManager::Instance()->ShootZiza();
    EXPECT_FALSE(firesAShoe()) << "the rider is away";
    ShoeManager::Instance()->ResetZiza();
    // The same foot fires once shoes and rider are back, so the refusals above came from the
    // conditions and not from the setup.
    EXPECT_TRUE(firesAShoe());

    LevelState::SetShoeCountUsed(LevelState::ShoeCountTotal());
    // The shot has taken a shoe off, so the feet are shod again by hand. Otherwise the refusal
    // could come from bare feet and not from the spent supply.
    LevelState::SetShoeCountWorn(2);
    EXPECT_FALSE(firesAShoe()) << "none left";
    LevelState::SetShoeCountUsed(0);
    ScoreManager::Instance()->CompleteLevel(0);
    EXPECT_FALSE(firesAShoe()) << "the level is won";
}

TEST_F(LevelFlowTest, AShotBeforeTheShoesAreReadyInANewSceneIsRefused) {
    Play("[]");
    ASSERT_TRUE(RunUntil([] { return LevelState::ShoeCountWorn() == 2; }, 2));
    // A finger that lands as the scene comes on: the last level's counts still stand.
    const Task<> load = Scenes::Load("DevPlay");
    // Swapping by hand, without running a frame, stops at the moment when the new ShoeManager
    // exists but is not ready. Get then waits for the load to finish.
    Scenes::SwapIfRequested();
    load.Get();
    ASSERT_FALSE(ShoeManager::Instance()->IsReady());
    // Being asked too early must yield no shoe and, as the fault count below shows, raise no
    // fault.
    EXPECT_FALSE(ShoeManager::Instance()->SpawnShoe(Vec3(0)));
    ShoeManager::Instance()->Reset();
    Scenes::FindFirst<ShootLogic>()->Shoot();
    EXPECT_EQ(Log::FaultCount(), 0);
    ASSERT_TRUE(Reaches(GameState::GameScene));
}

TEST_F(LevelFlowTest, AShotOfAShoeThatTheStoreHasNoTemplateForNamesTheFootAndTheShoe) {
    // The first store made serves every scene after it.
    Spawn("use: scenes/parts/ShoeStore.yaml\n"
          "set: {':ShoeStore': {m_shoeProjectileItems: [{m_key: Basic, m_data: shoes/Basic.yaml}]}}");
    Play("[]", "Fire");
    // The feet can wear Fire without a projectile template, so the gap first shows when the shot
    // needs one.
    ASSERT_TRUE(RunUntil([] { return LevelState::ShoeCountWorn() == 2; }, 2));
    EXPECT_THAT(
        [] { Scenes::FindFirst<ShootLogic>()->Shoot(); },
        ThrowsMessage<ContentError>(AllOf(StartsWith("ShootLogic on "),
                                          EndsWith(": the ShoeStore has no projectile template for the shoe Fire"))));
}

TEST_F(LevelFlowTest, AReplayFromThePauseMenuLeavesOneLevel) {
    Play("[]");
    RunSeconds(0.7);
    const Ref<SceneObject> first = LevelManager::Instance()->Level();
    GameStateCore::RequestSettingState(nullptr, GameState::PauseMenu);
    GameStateCore::RequestReplay();
    ASSERT_TRUE(Reaches(GameState::GameScene));
    // The level from before the replay must be gone, not merely hidden, and the tag search then
    // finds its successor alone.
    EXPECT_FALSE(first);
    EXPECT_THAT(Scenes::FindAllWithTag("Level"), SizeIs(1));
}

TEST_F(LevelFlowTest, EachKindOfShoeLandsOnceAndUnthrownOnesNever) {
    Play("[]");
    // Six shoes are thrown without regard to the level's own supply, so the total is raised well
    // beyond that.
    LevelState::SetShoeCountTotal(20);
    std::map<ShoeType, Ref<ShoeBehaviour>> shoes;
    for (const ShoeType type :
         {ShoeType::Basic, ShoeType::Fire, ShoeType::Rebel, ShoeType::Ice, ShoeType::Gravity, ShoeType::Metal}) {
        ShoeManager::Instance()->SetShoeType(type);
        // The speed grows by 3 with each kind, so the shoes fly apart and do not come down on one
        // another.
        shoes[type] = Throw({8 + 3 * static_cast<int>(type), 1, 0});
    }
    RunSeconds(1);
    EXPECT_FALSE(shoes[ShoeType::Basic]->IsArmed());
    EXPECT_FALSE(shoes[ShoeType::Ice]->sceneObject()->ActiveSelf());
    EXPECT_FALSE(shoes[ShoeType::Gravity]->GetComponent<Rigidbody>()->UseGravity());

    for (const Ref<SceneObject>& pooled : ShoeManager::Instance()->sceneObject()->Children()) {
        Destroy(pooled);
    }
    RunFrames(2);
    // Destroying the shoes left under the manager must not count as landings: six were thrown and
    // six are in the statistics.
    EXPECT_EQ(SaveGame::Stats()->TotalShoeCount(), 6);
}

TEST_F(LevelFlowTest, AMagnetPullsAShoeOffTheFootAndAPooledShoeComesFree) {
    Play("[{use: props/Magnet.yaml, position: [3, 5, 0], set: {'Field:SphereCollider': {radius: 7}, "
         "'Field:MagnetField': {m_Force: 0.3}}}]",
         "Metal");
    // Nothing is thrown here. The magnet's field alone has to pull a Metal shoe off the foot, and
    // that counts as used.
    ASSERT_TRUE(RunUntil([] { return LevelState::ShoeCountUsed() > 0; }, 3));

    const Ref<ShoeBehaviour> shoe = Throw({6, 5, 0});
    ASSERT_TRUE(RunUntil([&] { return shoe->GetComponent<Rigidbody>()->IsKinematic(); }, 2));
    shoe->Destroy();
    RunSeconds(0.4);
    // Woken directly from the pool, the shoe must stay at its far resting place. If the magnet
    // still held on to it, it would be moved away from there.
    shoe->sceneObject()->SetActive(true);
    RunFrames(2);
    EXPECT_LT(shoe->transform()->Position().x, -900);
}

TEST_F(LevelFlowTest, TheRadioDancesAndMayGoInMidBeat) {
    Play("[use: props/Radio.yaml]");
    EXPECT_TRUE(RunUntil([] { return Part("Radio/Speaker")->transform()->LocalScale().x > 1.03f; }, 2));
    Destroy(Part("Radio"));
    // The speaker was caught in the middle of a beat. A further second of frames shows that the
    // animation stops with the object it was scaling.
    RunSeconds(1);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
