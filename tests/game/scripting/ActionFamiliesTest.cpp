#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/DecalProjector.h"
#include "game/gameplay/LevelTest.h"
#include "game/model/LevelState.h"
#include "game/scripting/actions/GroupActions.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

struct ActionFamiliesTest : LevelTest {
    /// Runs every action on each of these objects of the level.
    static void Execute(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            for (const Ref<GameAction>& action : Part(name)->GetComponents<GameAction>()) {
                action->Execute(TriggerEventArgs());
            }
        }
    }
};

TEST_F(ActionFamiliesTest, ObjectsAreMovedReparentedAndDestroyed) {
    Play(R"(
  - {name: Tram, components: [SplineFollower: {points: [[0, 0, 0], [4, 0, 0]], playOnStart: false}, SplineMotionAction]}
  - {name: Rider, position: [0, 1, 0], components: [ParentAction: {m_Parent: Tram}]}
  - {name: Shadow, components: [FollowBone: {m_bone: Tram}]}
  - {name: Bomb, components: [DestroyAction: {m_ActionMode: Other, m_Target: Litter, m_Delay: 0.2}]}
  - {name: Litter})");
    Execute({"Rider", "Tram", "Bomb"});
    RunSeconds(1.1);
    const Vec3 origin = LevelManager::Instance()->Level()->transform()->Position();
    EXPECT_THAT(Part("Tram/Rider")->transform()->Position() - origin, IsNear(Vec3(4, 1, 0), 1e-3));
    EXPECT_THAT(Part("Shadow")->transform()->Position() - origin, IsNear(Vec3(4, 0, 0), 1e-3));
    EXPECT_FALSE(Part("Litter"));
}

TEST_F(ActionFamiliesTest, BodiesAreAddedFreedLockedAndUnhinged) {
    Play(R"(
  - {name: Loose, position: [10, 5, 0], components: [BoxCollider, RigidbodyAction: {m_Target: .}]}
  - {name: Frozen, position: [12, 5, 0], components: [BoxCollider, Rigidbody: {isKinematic: true}, EnableRigidbodyAction]}
  - name: Locked
    position: [14, 5, 0]
    components: [BoxCollider, Rigidbody: {isKinematic: true}, EnableRigidbodyAction, ConstraintAction: {m_Constraints: FreezeAll}]
  - {name: Sign, position: [16, 5, 0], components: [BoxCollider, Rigidbody, HingeJoint, HingeJointAction: {m_ActionMode: Disable}]}
  - {name: Shelf, position: [10, 3, 0], components: [BoxCollider, EnableColliderAction: {m_ActionMode: Disable}]})");
    Execute({"Loose", "Frozen", "Locked", "Sign", "Shelf"});
    RunSeconds(2);
    for (const auto& [name, height] : {std::pair{"Loose", 0.5f}, {"Frozen", 0.5f}, {"Locked", 5.f}, {"Sign", 0.5f}}) {
        EXPECT_NEAR(Part(name)->transform()->Position().y, height, 0.05f) << name;
    }
}

TEST_F(ActionFamiliesTest, AnAnimationAndAFallingRockFireTheirTriggers) {
    Play(R"(
  - name: Mime
    components:
      - Animator: {layers: [states: [{name: Base}, {name: VariantA, clip: {loop: false, events: [{time: 0.2, call: Trigger, argument: bow}]}}]]}
      - NPCAnimateAction: {m_Animation: VariantA}
      - AnimationTrigger: {m_EventName: bow, m_OnSuccess: [Bows]}
  - {name: Bows, components: [VariableAction: {m_VariableName: bows}]}
  - {name: Rock, tag: Hard, position: [12, 4, 0], components: [SphereCollider, Rigidbody: {isKinematic: true}, EnableRigidbodyAction]}
  - {position: [12, 0.5, 0], components: [BoxCollider, TagCollisionTrigger: {m_tag: Hard, m_OnSuccess: [Dice]}]}
  - name: Dice
    components:
      - GroupRandomAction: {m_SkipOverEmptyActions: true, m_Actions: [~, ':VariableAction', ~]}
      - VariableAction: {m_VariableName: thuds})");
    Execute({"Mime", "Rock"});
    RunSeconds(1.5);
    EXPECT_EQ(LevelState::GetVariable("bows"), 1);
    EXPECT_EQ(LevelState::GetVariable("thuds"), 1);
}

TEST_F(ActionFamiliesTest, FeedbackReachesTheGroundThePadTheSoundAndTheLog) {
    Play(R"(
  - name: Stage
    components:
      - AudioEmitter: {event: "event:/Music/Main_MUSIC"}
      - SoundParameterAction: {m_EventReference: ., m_ParameterName: DOOR, m_ParameterChange: -0.75, m_ChangeTime: 0.2}
      - ChangeGroundColorAction: {m_Color: [0, 0, 1], m_Duration: 0.2}
      - RumbleAction: {m_ActionMode: Custom, m_Curve: 1, m_LeftStrength: 0.5, m_RightStrength: 0.5, m_Duration: 2}
      - AttentionParticleAction
      - DebugAction: {m_MessageType: Warning, m_Message: Hello})");
    DeviceEvents::Push(GamepadAdded{1, "XInputController"});
    DeviceEvents::Push(ControlChange{DeviceKind::Gamepad, "buttonNorth", {1, 0}, 1});
    RunSeconds(1);
    Execute({"Stage"});
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Part("Stage")->GetComponent<AudioEmitter>()->Instance().Parameter("DOOR"), 0.25f);
    EXPECT_EQ(Scenes::FindWithTag("Ground")->GetComponent<Renderer>()->GetPropertyBlock().GetColor("_BaseColor"),
              (Color{0, 0, 1, 1}));
    EXPECT_GT(Input::CurrentGamepad()->MotorSpeeds().x, 0);
    EXPECT_THAT(m_log.Warnings(), ElementsAre(StartsWith("Hello\non Object Stage")));
}

TEST_F(ActionFamiliesTest, TheGuidelineFadesInAndPropsAnswerAShoe) {
    Play(R"(
  - {use: props/Guideline.yaml, position: [8, 0, 0]}
  - {use: props/Balloon.yaml, position: [10, 0, 0]}
  - {use: props/Dispenser.yaml, position: [14, 0, 0]}
  - {use: props/ShoeUpgrade.yaml, position: [22, 4, 0]})");
    RunSeconds(1);
    EXPECT_GT(Part("Guideline")->GetComponent<DecalProjector>()->FadeFactor(), 0.4f);
    for (const char* prop : {"Dispenser", "Balloon", "ShoeUpgrade"}) {
        const Bounds solid = Part(prop)->GetComponentInChildren<Collider>()->WorldBounds();
        Throw(solid.center - Vec3(0, 0, solid.size.z / 2 + 1), {0, 0, 15});
        RunSeconds(1);
    }
    EXPECT_TRUE(Scenes::FindByName("Ball"));
    EXPECT_FALSE(Part("Balloon/Skin"));
    EXPECT_EQ(ShoeManager::Instance()->NextShoeType(), ShoeType::Fire);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
