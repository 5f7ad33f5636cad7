/*
 * Runs scripted actions in small levels written as inline YAML and checks their effect on objects,
 * physics, level variables, sound, input devices and the log. Execute fires the actions on named
 * objects directly, while objects reached through a trigger or a completion list are left out of
 * the call so that the chain itself is tested. VariableAction serves as a counter for how often
 * such a chain has fired. Time then runs just long enough for delays and movements to end.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/DecalProjector.h"
#include "game/gameplay/LevelTest.h"
#include "game/gameplay/Mix.h"
#include "game/gameplay/props/Magnet.h"
#include "game/model/LevelState.h"
#include "game/scripting/actions/GroupActions.h"
#include "game/scripting/actions/SoundActions.h"
#include "game/scripting/actions/StateActions.h"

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
    // Rider is attached before the tram sets off, so it keeps its height of 1 and is carried from
    // (0, 1, 0) to (4, 1, 0). Shadow has no offset and ends where the tram does.
    Execute({"Rider", "Tram", "Bomb"});
    RunSeconds(1.1);
    // The level need not stand at the world origin, so positions are compared relative to it.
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
    // A unit box at rest on the ground has its centre at 0.5. Shelf lies under Loose, which would
    // stop at about 4 if the shelf's collider were still enabled. Locked is made dynamic too, but
    // its frozen constraints hold it at 5.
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
    // Only the two starting points are executed. The clip's event at 0.2 seconds carries the name
    // bow and so runs Bows, and the rock tagged Hard runs Dice when it lands. Dice skips its two
    // empty entries, so the random choice can only fall on the counter.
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
    // A button press after connecting makes this pad the one in use before RumbleAction looks for
    // it.
    DeviceEvents::Push(ControlChange{DeviceKind::Gamepad, "buttonNorth", {1, 0}, 1});
    RunSeconds(1);
    Execute({"Stage"});
    // Half a second is past the 0.2 second changes of sound and colour but well within the 2
    // seconds of rumble, so the motors must still be turning.
    RunSeconds(0.5);
    // The parameter change is relative: 1 - 0.75 leaves 0.25.
    EXPECT_FLOAT_EQ(Part("Stage")->GetComponent<AudioEmitter>()->Instance().Parameter("DOOR"), 0.25f);
    EXPECT_EQ(Scenes::FindWithTag("Ground")->GetComponent<Renderer>()->GetPropertyBlock().GetColor("_BaseColor"),
              (Color{0, 0, 1, 1}));
    EXPECT_GT(Input::CurrentGamepad()->MotorSpeeds().x, 0);
    // Accepts exactly one warning, with the name of the object on the line after the message.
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
        // Starts one unit in front of the collider's near side and throws along +z. For a centre
        // at z = 0 and a depth of 2, the shoe starts at z = -2.
        Throw(solid.center - Vec3(0, 0, solid.size.z / 2 + 1), {0, 0, 15});
        RunSeconds(1);
    }
    // Each prop leaves its own trace: the dispenser has released a ball, the balloon has lost its
    // skin, and the upgrade has set the next shoe to Fire.
    EXPECT_TRUE(Scenes::FindByName("Ball"));
    EXPECT_FALSE(Part("Balloon/Skin"));
    EXPECT_EQ(ShoeManager::Instance()->NextShoeType(), ShoeType::Fire);
}

TEST_F(ActionFamiliesTest, AMagnetSwitchedOffLetsGoAfterItsDelayAndThenRunsItsFollowUps) {
    Play(R"(
  - use: props/Magnet.yaml
    position: [3, 5, 0]
    set:
      Field:SphereCollider: {radius: 7}
      Field:MagnetField: {m_Force: 0.3}
      ":off": {m_Delay: 0.5, m_OnCompleteEnabled: true, m_OnComplete: [Released]}
  - {name: Bare, components: [MagnetAction: {m_OnCompleteEnabled: true, m_OnComplete: [Released]}]}
  - {name: Released, components: [VariableAction: {m_VariableName: released}]})",
         "Metal");
    ASSERT_TRUE(RunUntil([] { return LevelState::ShoeCountUsed() > 0; }, 3));
    const Ref<ShoeBehaviour> shoe = Throw({6, 5, 0});
    // A kinematic body is the sign that the magnet has caught the shoe and holds it.
    ASSERT_TRUE(RunUntil([&] { return shoe->GetComponent<Rigidbody>()->IsKinematic(); }, 2));
    const Ref<MagnetCore> core = Part("Magnet")->GetComponent<MagnetCore>();
    // The order matters below: the first action switches the magnet off after its delay, the last
    // switches it on.
    const std::vector<Ref<MagnetAction>> switches = Part("Magnet")->GetComponents<MagnetAction>();

    switches.front()->Execute(TriggerEventArgs());
    // After 0.3 of the 0.5 seconds nothing may have changed yet. The next 0.3 bring the total to
    // 0.6, past the delay, so the shoe is let go and the follow-up has run once.
    RunSeconds(0.3);
    EXPECT_EQ(core->MagnetMode(), MagnetMode::Full);
    EXPECT_TRUE(shoe->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(LevelState::GetVariable("released"), 0);
    RunSeconds(0.3);
    EXPECT_EQ(core->MagnetMode(), MagnetMode::None);
    EXPECT_FALSE(shoe->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(LevelState::GetVariable("released"), 1);
    const float heldAt = shoe->transform()->Position().y;
    RunSeconds(0.5);
    // Free fall covers about 1.2 units in half a second, so a drop of more than 0.5 shows that the
    // shoe is really falling.
    EXPECT_LT(shoe->transform()->Position().y, heldAt - 0.5f);

    // Without a core there is nothing to switch, but the action still completes.
    Part("Bare")->GetComponent<MagnetAction>()->Execute(TriggerEventArgs());
    EXPECT_EQ(LevelState::GetVariable("released"), 2);
    switches.back()->Execute(TriggerEventArgs());
    // Switching on has no delay, so the mode is checked without running any time.
    EXPECT_EQ(core->MagnetMode(), MagnetMode::Full);
}

TEST_F(ActionFamiliesTest, TheRadioIsSwitchedMuffledAndRetunedButNeverCompletes) {
    Play(R"(
  - use: props/Radio.yaml
    position: [6, 0, -6]
    set: {":BoomboxAction": {m_OnCompleteEnabled: true, m_OnComplete: [Heard]}}
    components:
      - BoomboxAction: {id: muffle, m_ActionMode: Muffle, m_Muffle: 1.5}
      - BoomboxAction: {id: tune, m_ActionMode: ChangeTrack, m_Mood: 1, m_Section: 4}
  - {name: Heard, components: [VariableAction: {m_VariableName: heard}]})");
    const std::vector<Ref<BoomboxAction>> actions = Part("Radio")->GetComponents<BoomboxAction>();
    // The prefab brings one action of its own, and the two added here follow it. The indices 0, 1
    // and 2 below rely on that order.
    ASSERT_THAT(actions, SizeIs(3));
    // Records the sound while one second of game time runs, so each call also moves the level
    // forward.
    const auto listen = [] { return Mix::Record([] { RunSeconds(1); }); };
    const Mix open = listen();
    ASSERT_GT(open.Loudness(), 0.005f);

    actions[0]->Execute(TriggerEventArgs());
    RunSeconds(1);
    EXPECT_LT(listen().Loudness(), 0.1f * open.Loudness());
    EXPECT_FALSE(Part("Radio/Notes")->GetComponent<ParticleSystem>()->IsPlaying());
    // The same action toggles, so running it again switches the radio back on. This recording then
    // serves as the reference for the muffled sound.
    actions[0]->Execute(TriggerEventArgs());
    const Mix again = listen();
    EXPECT_GT(again.Loudness(), 0.5f * open.Loudness());

    actions[1]->Execute(TriggerEventArgs());
    // Muffling is measured by brightness rather than loudness, since it takes away high
    // frequencies.
    EXPECT_LT(listen().Brightness(), 0.7f * again.Brightness());
    actions[2]->Execute(TriggerEventArgs());
    RunFrames(2);
    // Completion is enabled on the radio's own action and Heard is named as its follow-up, yet the
    // counter stays at 0 after two executions.
    EXPECT_THAT(LevelState::GetVariable("heard"), 0);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
