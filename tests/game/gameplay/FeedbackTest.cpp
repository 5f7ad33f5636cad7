/*
 * Covers what the player sees in answer to the game: particles, decals, laces, the shoe pile, the
 * feet, the thrown rider and the cameras. Most tests spawn one prefab beside the stores and
 * managers that the fixture sets up, let game time pass, and look at transforms and components.
 * Timing matters throughout, since the effects fade, return to their pool or destroy themselves
 * after fractions of a second.
 */
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/feedback/CameraController.h"
#include "game/gameplay/feedback/DecalController.h"
#include "game/gameplay/feedback/PooledParticleController.h"
#include "game/gameplay/feedback/SuccessEffect.h"
#include "game/gameplay/rider/Laces.h"
#include "game/gameplay/rider/ShoePile.h"
#include "game/gameplay/rider/ZizaProjectile.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/ui/GameUiTest.h"

namespace Tovemark::Games::Brantlow {
namespace {

class FeedbackTest : public UI::GameUiTest {
protected:
    // The box is 2 high with its centre at -1, so the ground surface lies at y = 0. The particle
    // list names one puff and repeats it through a YAML anchor to fill the remaining entries.
    FeedbackTest() {
        Spawn("{layer: Ground, components: [{BoxCollider: {size: [99, 2, 99], center: [0, -1, 0]}}]}");
        Spawn("components: [{ParticleStore: {m_attentionParticle: effects/Attention.yaml, m_pooledParticles: [&p "
              "effects/Puff.yaml, *p, *p, *p, *p, *p, *p, *p, *p]}}]");
        Spawn("components: [{DecalStore: {m_decalTemplates: [effects/ShoePrint.yaml]}}]");
        Spawn("components: [ShoeEffect]");
        Spawn("use: scenes/parts/ShoeStore.yaml");
        Spawn("components: [ShoeManager]");
    }

    Ref<SceneObject> m_holder = SceneObject::Create();
};

TEST_F(FeedbackTest, AReusedEffectForgetsWhatItFollowed) {
    Pool<PooledParticleController> pool(Spawn("use: effects/FireHit.yaml"), m_holder->transform(), 2);
    const Ref<SceneObject> target = SceneObject::Create();
    const Ref<PooledParticleController> effect = pool.Get();
    effect->Follow(target->transform());
    effect->Play();
    // The followed object goes while the effect is playing, and the effect must still find its way
    // back to the pool.
    Destroy(target);
    RunSeconds(0.4);
    ASSERT_EQ(pool.ActiveCount(), 0);

    const Ref<SceneObject> other = SceneObject::Create();
    effect->Follow(other->transform());
    // Reset has to drop the object followed a line earlier. Otherwise the next frames would pull
    // the effect from 5, 5, 5 to where that object stands.
    effect->Reset();
    effect->sceneObject()->SetActive(true);
    effect->SetPosition(Vec3(5));
    RunFrames(2);
    EXPECT_EQ(effect->transform()->Position(), Vec3(5));
}

TEST_F(FeedbackTest, AnEffectPlaysOnlyTheNamedPartsAndGoesWhenItsRootRunsOut) {
    const Ref<SceneObject> object = Spawn("use: effects/Splinters.yaml");
    const Ref<ParticleController> effect = object->GetComponent<ParticleController>();
    // An unknown name, like the index -1 below, is passed over without stopping the valid entry
    // beside it.
    effect->Play(std::array<std::string, 2>{"Nothing", "Dust"});
    effect->Play(std::array{-1, 2});
    EXPECT_TRUE(object->Find("Dust")->GetComponent<ParticleSystem>()->IsPlaying());
    RunSeconds(2);
    // Dust has had its time, yet the object lives on because the root system was never played.
    // Index 0 plays the root, and when that runs out the object goes with it.
    ASSERT_TRUE(object);
    effect->Play(std::array{0});
    RunSeconds(2);
    EXPECT_FALSE(object);
}

TEST_F(FeedbackTest, ADecalSticksToItsParentAndFadesWithoutOne) {
    const Ref<SceneObject> wall = SceneObject::Create();
    const Ref<DecalController> stuck = Spawn("use: effects/ShoePrint.yaml")->GetComponent<DecalController>();
    const Ref<DecalController> loose = Spawn("use: effects/ShoePrint.yaml")->GetComponent<DecalController>();
    stuck->AttachAtRandomAngle({1, 0, 0}, -Axis::UP, wall->transform());
    loose->Attach({}, NO_ROTATION, nullptr);
    wall->transform()->SetPosition({0, 2, 0});
    RunSeconds(0.5);
    // The decal was placed at 1, 0, 0 and the wall then rose by 2, so it must have been carried to
    // 1, 2, 0. The angle around its axis is random, which is why just the forward direction is
    // checked.
    EXPECT_THAT(stuck->transform()->Position(), IsNear(Vec3(1, 2, 0), 1e-4f));
    EXPECT_THAT(stuck->transform()->Forward(), IsNear(-Axis::UP, 1e-3f));
    // Without a parent the decal is already down to about 0.3 after half a second and gone by 1.1
    // seconds, while the attached one remains.
    EXPECT_NEAR(loose->GetComponent<DecalProjector>()->FadeFactor(), 0.3, 0.05);
    RunSeconds(0.6);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(stuck);
}

TEST_F(FeedbackTest, LacesHangInMirroredPairsAndNeverStretch) {
    const Ref<SceneObject> object = Spawn("{use: shoes/Laces.yaml, position: [0, 5, 0]}");
    const Ref<Laces> laces = object->GetComponent<Laces>();
    RunSeconds(3);
    EXPECT_THAT(laces->RelativeWeight(), IsNear(Vec3(0, -0.3f, 0), 0.01f));
    const auto strands = object->GetComponentsInChildren<LineRenderer>();
    EXPECT_THAT(strands[1]->Positions().back(), IsNear(laces->Weight(), 1e-4f));
    // One strand ends at the simulated weight and its partner at the same point with z negated, so
    // a single weight drives the pair.
    EXPECT_THAT(strands[0]->Positions().back(), IsNear(laces->Weight() * Vec3(1, 1, -1), 1e-4f));

    object->transform()->SetPosition({9, 5, 0});
    RunFrames();
    // The jump leaves the weight 9 behind and 0.3 below. Cut back to a length of 0.3, that offset
    // is about -0.3, -0.01, 0, within the tolerance: the lace trails sideways and does not
    // stretch.
    EXPECT_THAT(laces->RelativeWeight(), IsNear(Vec3(-0.3f, 0, 0), 0.02f));
}

TEST_F(FeedbackTest, ThePileDrawsEverySlotOfAPatternThatRepeatsAKind) {
    const Ref<ShoePile> pile = Spawn("use: rig/ShoePile.yaml")->GetComponent<ShoePile>();
    RunFrames();
    using enum ShoeType;
    ShoeManager::Instance()->Deploy({Basic, Basic, Basic, Basic, Fire}, 8);
    RunSeconds(0.5);
    // The pile fills up gradually, so after half a second it is still short of its six shoes.
    EXPECT_LT(pile->PileCount(), 6);
    RunSeconds(0.6);
    // Of the 8 shoes the first two, both Basic, go to the feet. The pattern continues with Basic,
    // Basic, Fire and then starts again with three Basic, which leaves five Basic and one Fire to
    // draw.
    EXPECT_EQ(pile->Submatrices().At(Basic).size(), 5);
    EXPECT_EQ(pile->Submatrices().At(Fire).size(), 1);
}

TEST_F(FeedbackTest, TheFeetAreShodOneAtATimeAndStayHiddenWhileTheRiderIsAway) {
    const Ref<SceneObject> feet =
        Spawn("{components: [{FeetController: {m_leftFoot: L, m_rightFoot: R}}], children: [{name: L}, {name: R}]}");
    ShoeManager::Instance()->Deploy(ShoeType::Basic, 4);
    ShoeManager::Instance()->ShootZiza();
    // The waits add up to 0.2, 0.3, 0.7 and 0.85 seconds: the first shoe is on by 0.3, and the
    // second comes between 0.7 and 0.85. The count rises although the rider is away and the shoe
    // itself stays hidden.
    for (const auto& [seconds, worn] : {std::pair(0.2, 0), std::pair(0.1, 1), std::pair(0.4, 1), std::pair(0.15, 2)}) {
        RunSeconds(seconds);
        EXPECT_EQ(LevelState::ShoeCountWorn(), worn);
    }
    const Ref<SceneObject> right = feet->Find("R")->Child(0);
    EXPECT_FALSE(right->ActiveSelf());
    ShoeManager::Instance()->ResetZiza();
    EXPECT_TRUE(right->ActiveSelf());

    // The shot takes the shoe off the right foot and leaves the left one shod.
    ShoeManager::OnShoeShot.Invoke(nullptr, ShoeType::Basic);
    RunFrames();
    EXPECT_FALSE(right);
    EXPECT_EQ(feet->Find("L")->ChildCount(), 1);
}

TEST_F(FeedbackTest, AThrownRiderGoesLimpOnLandingAndHoldsTogether) {
    const Ref<SceneObject> rider = Spawn("{use: rig/FlyingRider.yaml, position: [0, 3, 0]}");
    rider->GetComponent<Rigidbody>()->AddImpulse({130, 30, 0});
    const Ref<SceneObject> torso = rider->Find("Pivot/Rider/Torso");
    RunSeconds(0.3);
    // In flight the body is still driven as one piece and armed. After landing the torso is left
    // to physics and the projectile is disarmed.
    EXPECT_TRUE(torso->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(rider->GetComponent<ZizaProjectile>()->IsArmed());
    RunSeconds(3.5);
    EXPECT_FALSE(torso->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(rider->GetComponent<ZizaProjectile>()->IsArmed());
    EXPECT_NEAR(torso->transform()->Position().y, 0.3, 0.4);
    // A head within 0.8 of the torso shows that the joints held through the impact.
    EXPECT_THAT(torso->Find("Head")->transform()->Position(), IsNear(torso->transform()->Position(), 0.8f));
}

using CelebrationTest = UI::GameUiTest;

TEST_F(FeedbackTest, TheLevelCameraWidensOnNarrowScreensAndKeepsTheWidthOnUprightOnes) {
    const Ref<Game::CameraController> camera =
        Spawn("components: [CameraController]")->GetComponent<Game::CameraController>();
    const struct {
        float width, height, fieldOfView;
    } landscape[] = {{1920, 1080, 40}, {2400, 1080, 40}, {2340, 1080, 40}, {1600, 1000, 46.4f}, {1024, 768, 56}};
    for (const auto& each : landscape) {
        EXPECT_NEAR(camera->FieldOfViewFor(each.width / each.height), each.fieldOfView, 0.01f) << each.width;
    }
    // Narrower than 4:3, as much shows across as at 4:3, so the swing and its targets stay in view.
    const float acrossAtFourByThree = std::tan(glm::radians(28.f)) * 4 / 3;
    for (const float aspect : {1.2f, 1536 / 2048.f, 1080 / 1920.f, 1080 / 2340.f}) {
        const float fieldOfView = camera->FieldOfViewFor(aspect);
        EXPECT_GT(fieldOfView, 56) << aspect;
        EXPECT_NEAR(std::tan(glm::radians(fieldOfView / 2)) * aspect, acrossAtFourByThree, 1e-4f) << aspect;
    }
}

TEST_F(CelebrationTest, OverlappingCloseUpsLeaveNothingBehind) {
    Scenes::Load("scenes/GameScene.yaml");
    Scenes::FindFirst<AudioManager>()->sceneObject()->KeepAcrossScenes();
    RunSeconds(0.2);
    const Ref<SceneObject> overlay = SuccessEffect::Instance()->sceneObject()->Find("Overlay");
    for (int i = 0; i < 8; ++i) {
        // Eight close-ups start on top of each other, the last with a text index that is out of
        // range. That one must be reported and still leave the camera and the time scale to be
        // restored.
        SuccessEffect::RunGoalEffect(Vec3(14, 2, 0), 0, i == 7 ? 5 : 0);
    }
    RunSeconds(0.3);
    EXPECT_FALSE(Camera::Main());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_THAT(m_log.Errors(), testing::Contains(testing::StartsWith("Goal or Text index is out of range.")));
    RunSeconds(2);
    EXPECT_TRUE(Camera::Main());
    EXPECT_EQ(Time::Scale(), 1);
    // False means that no close-up is left to cut short.
    EXPECT_FALSE(SuccessEffect::Instance()->HandleEarlyExit());
    EXPECT_TRUE(std::ranges::none_of(overlay->Children(), &SceneObject::ActiveSelf));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
