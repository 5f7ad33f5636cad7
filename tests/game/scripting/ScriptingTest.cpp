/*
 * Builds scene objects from YAML text, sets off their actions or triggers, lets time pass and
 * reads what changed. Entries such as ':add' refer to a component by id or type, so one
 * component's outcome starts the next. Many tests use VariableObjectAction as a probe: each run
 * adds one to a named variable in the object's ObjectState, and the counters show which branches
 * ran and how often.
 */
#include "game/gameplay/LevelTest.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/props/PhysicsCore.h"
#include "game/scripting/ObjectState.h"
#include "game/scripting/actions/GroupActions.h"
#include "game/scripting/triggers/CollisionTrigger.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

// The component listed first in a test's YAML matters: Execute picks the first GameAction, so the
// others run only if that one leads to them.
struct ScriptingTest : LevelTest {
    /// Runs the object's first action.
    static void Execute(const SceneObject& object) { object.GetComponent<GameAction>()->Execute(TriggerEventArgs()); }
};

TEST_F(ScriptingTest, MotionsChainAndNeverOvershoot) {
    const auto door = Spawn(R"(components:
  - MoveAction: {m_ActionMode: Relative, m_Offset: [0, 2, 0], m_Ease: OutBack, m_OnComplete: [':RotateAction', ':ScaleAction']}
  - RotateAction: {m_ActionMode: RelativeAxis, m_Duration: 0}
  - ScaleAction: {m_ActionMode: Relative, m_Scale: 1, m_Delay: 0.5, m_Duration: 0})");
    Execute(*door);
    // An OutBack curve passes its end value before settling, yet y must read exactly 2 here.
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(door->transform()->Position().y, 2);
    RunSeconds(0.4);
    EXPECT_THAT(door->transform()->Forward(), IsNear(Axis::RIGHT, 1e-4));
    EXPECT_EQ(door->transform()->LocalScale(), Vec3(1));
    // The scale's 0.5 s delay starts when the move completes, not at Execute: the scale is still 1
    // at 1.1 s and is 2 at 1.6 s. Relative adds to the old scale, 1 + 1.
    RunSeconds(0.5);
    EXPECT_EQ(door->transform()->LocalScale(), Vec3(2));
}

TEST_F(ScriptingTest, ASequenceSkipsGapsAndAConditionReadsItsObject) {
    const auto counter = Spawn(R"(components:
  - GroupSequenceAction: {m_SkipOverEmptyActions: true, m_Actions: [':add', ~, ':IfCondition']}
  - ObjectState
  - VariableObjectAction: {id: add, m_VariableName: n}
  - VariableObjectAction: {id: no, m_VariableName: no}
  - VariableObjectAction: {id: yes, m_VariableName: yes}
  - IfCondition:
      m_Condition: {m_Type: ObjectVariable, m_StringValue: n, m_Operator: Equal, m_IntValue: 2}
      m_OnSuccess: [':yes']
      m_OnFail: [':no'])");
    // Each Execute runs one step of the sequence and the null entry uses up no run, so six runs
    // are three rounds of add and test. n is 1, 2, 3 at the tests, which gives no, yes, no.
    for (int i = 0; i < 6; ++i) {
        Execute(*counter);
    }
    EXPECT_EQ(counter->GetComponent<ObjectState>()->ToString(), "ObjectState (n: 3, no: 2, yes: 1)");
}

TEST_F(ScriptingTest, ABranchingCycleAndAMissingReferenceFailOnlyThemselves) {
    // The group named L lists itself twice, so unchecked recursion would branch as well as never
    // end. EnableTriggerAction is given no target. Both must fail without stopping the third entry
    // of G.
    const auto broken = Spawn(R"(components:
  - GroupAction: {m_GroupName: G, m_Actions: [':loop', ':EnableTriggerAction', ':VariableObjectAction']}
  - GroupAction: {id: loop, m_GroupName: L, m_Actions: [':loop', ':loop']}
  - EnableTriggerAction
  - ObjectState
  - VariableObjectAction: {m_VariableName: reached})");
    Execute(*broken);
    // The messages matter here, not their number, so whatever count of faults was logged becomes
    // the expected one.
    m_expectedFaults = Log::FaultCount();
    EXPECT_THAT(m_log.Errors(), IsSupersetOf({"Error executing action GroupAction in group L",
                                              "Error executing action EnableTriggerAction in group G"}));
    EXPECT_EQ(broken->GetComponent<ObjectState>()->GetVariable("reached"), 1);
}

TEST_F(ScriptingTest, AnInactiveActionWaitsInRealTimeAndDiesWithItsObject) {
    const char* hidden = "{active: false, components: [EnableAction: {m_Delay: 0.2}]}";
    const auto kept = Spawn(hidden);
    const auto doomed = Spawn(hidden);
    Time::SetScale(0);
    // With the scale at 0 only real time can end the 0.2 s delay. The doomed object is listed
    // twice, so two waits are pending when it is destroyed.
    for (const auto& object : {kept, doomed, doomed}) {
        Execute(*object);
    }
    Destroy(doomed);
    RunFrames(20);
    EXPECT_TRUE(kept->ActiveSelf());
}

TEST_F(ScriptingTest, PushesAreRelativeAndSpawnsBelongToTheLevel) {
    // The quarter turn about y points the cannon's own forward along world x, which is where the
    // push must show up.
    const auto cannon = Spawn(R"(tag: Level
rotation: [0, 90, 0]
components:
  - SpawnAction: {m_Template: props/Ball.yaml, m_SpawnPoint: Mouth, m_Amount: 3, m_OnComplete: [':ImpulseAction']}
  - Rigidbody: {isKinematic: true}
  - ImpulseAction: {m_RelativeMode: Relative}
children: [{name: Mouth, position: [0, 50, 0]}])");
    Execute(*cannon);
    RunSeconds(1.3);
    // Mouth plus three balls: the spawned objects become children of the object tagged Level, here
    // the cannon itself. The body is still kinematic, as the push follows only once the spawning
    // completes.
    EXPECT_EQ(cannon->ChildCount(), 4U);
    EXPECT_TRUE(cannon->GetComponent<Rigidbody>()->IsKinematic());
    RunSeconds(0.4);
    EXPECT_NEAR(cannon->GetComponent<Rigidbody>()->LinearVelocity().x, 1, 0.01);
}

TEST_F(ScriptingTest, NoHeldSoundOutlivesItsAction) {
    Spawn("components: [AudioManager]");
    const auto hum = Spawn("components: [SoundAction: {m_ActionMode: Play, m_SoundEvent: 'event:/Music/Pause'}]");
    Execute(*hum);
    // A second start must not lose hold of the first sound, or that one would play on after the
    // object is switched off.
    Execute(*hum);
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying());
    hum->SetActive(false);
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying());
}

TEST_F(ScriptingTest, TheMotionProbeSurvivesAPause) {
    const auto train = Spawn("components: [TrainBehaviour: {m_speed: 6}, PhysicsCore]");
    RunFrames(5);
    // Frames at scale 0 have no game time. A speed taken as distance over time would be 0/0 there,
    // and a NaN stays in a running average for good.
    Time::SetScale(0);
    RunFrames(2);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_THAT(train->GetComponent<PhysicsCore>()->SmoothedVelocity(), IsNear(Vec3(0, 0, 6), 0.01));
}

TEST_F(ScriptingTest, AShoeTriggerFiltersAndCountsAndAnUnknownGoalWinsNothing) {
    Play(R"(
  - name: Plate
    position: [10, 2, 0]
    components:
      - BoxCollider: {size: [8, 0.3, 2], isTrigger: true}
      - ShoeTrigger: {m_shoeFilter: Basic, m_hitCount: 2, m_IsGoal: true, m_GoalIndex: 7, m_OnSuccess: [':won'], m_OnFail: [':wrong'], m_OnProgress: [':more']}
      - ObjectState
      - VariableObjectAction: {id: won, m_VariableName: won}
      - VariableObjectAction: {id: wrong, m_VariableName: wrong}
      - VariableObjectAction: {id: more, m_VariableName: more})",
         "Basic, Rebel");
    // The plate spans x 6 to 14, so all three throws meet it. The pattern repeats as Basic, Rebel,
    // Basic: one hit of two gives progress, the wrong shoe fails, and the second Basic succeeds.
    for (const float x : {8.f, 10.f, 12.f}) {
        Throw({x, 2.8f, 0});
        RunSeconds(0.5);
    }
    // Variables print in the order they were first written, so this also checks the order of the
    // outcomes.
    EXPECT_EQ(Part("Plate")->GetComponent<ObjectState>()->ToString(), "ObjectState (more: 1, wrong: 1, won: 1)");
    EXPECT_THAT(m_log.Errors(), testing::Contains("The level has no goal 7."));
    EXPECT_FALSE(LevelManager::Instance()->NextLevelIsBlocked());
}

TEST_F(ScriptingTest, AContactTooSoonAfterTheLastIsIgnoredAndStretchesTheWait) {
    const auto gong = Spawn(R"(components:
  - TagCollisionTrigger: {m_tag: Ball, m_OnSuccess: [':VariableObjectAction']}
  - ObjectState
  - VariableObjectAction: {m_VariableName: rung})");
    const auto ball = Spawn("{tag: Ball, components: [SphereCollider]}");
    const auto rung = [&] { return gong->GetComponent<ObjectState>()->GetVariable("rung"); };
    // Seconds after the first contact, and whether each contact counts.
    const std::vector<std::pair<double, bool>> contacts{{0, true},   {0.2, false}, {1.0, false},
                                                        {3.0, true}, {3.1, true},  {3.2, false}};
    double now = 0;
    for (const auto& [at, counts] : contacts) {
        RunSeconds(at - now);
        now = at;
        const int before = rung();
        // Called directly so that physics has no say in the timing.
        gong->GetComponent<TagCollisionTrigger>()->OnTriggerEnter(*ball->GetComponent<Collider>());
        EXPECT_EQ(rung() - before, counts ? 1 : 0) << "at " << at;
    }
}

TEST_F(ScriptingTest, EventsAndBeatsDriveColoursShoesAndMagnets) {
    Play(R"(
  - name: Lamp
    components:
      - MeshRenderer: {mesh: {box: 1}, material: {properties: {_BaseColor: white}}}
      - LevelEventTrigger: {m_Event: LevelFinishedSpawning, m_OnSuccess: [':MaterialColorAction']}
      - MaterialColorAction: {m_Renderer: ., m_Color: '#ff0000'}
      - ActionTrigger: {m_Action: ':MaterialColorAction', m_OnSuccess: [':ChangeShoeAction']}
      - ChangeShoeAction: {m_From: Fire, m_To: Metal}
      - TimedTrigger: {steps: 3, m_OnProgress: [':PolarityAction']}
      - ObjectState
      - PolarityAction: {m_ActionMode: Toggle})",
         "Basic, Fire, Fire");
    // Still Fire, so the conversion has not happened yet. The finished spawning then starts the
    // colour action, whose run fires the ActionTrigger, which turns both Fire shoes to Metal. The
    // timer toggles the charge independently of that chain.
    EXPECT_EQ(ShoeManager::Instance()->NextShoeType(), ShoeType::Fire);
    RunSeconds(0.7);
    EXPECT_EQ(Part("Lamp")->GetComponent<Renderer>()->GetPropertyBlock().GetColor("_BaseColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ShoeManager::Instance()->ShoePattern(), ShoePattern(ShoeType::Basic, ShoeType::Metal, ShoeType::Metal));
    EXPECT_EQ(Part("Lamp")->GetComponent<ObjectState>()->Charge(), Charge::Negative);
}

TEST_F(ScriptingTest, TheNeighbourRaidsThePileUntilHeIsKnockedOver) {
    Play("[{use: props/Neighbor.yaml, position: [14, 0, 0]}]");
    EXPECT_TRUE(RunUntil([] { return LevelState::ShoeCountLost() == 1; }, 6));
    Throw({14, 5, 0});
    // The head is looked up again on each poll, by its path below the prop.
    EXPECT_TRUE(RunUntil([] { return Part("Neighbor/Body/Head")->transform()->Position().y < 1.5f; }, 3));
}

TEST_F(ScriptingTest, ABrokenVaseWinsThroughAVariableTrigger) {
    Play("[{use: props/Vase.yaml, position: [10, 0, 0]}, components: [VariableTrigger: {m_IsGoal: true}]]");
    Throw({10, 3, 0});
    // Stops the test on failure, because the vase's removal is timed from the win.
    ASSERT_TRUE(RunUntil([] { return ScoreManager::Instance()->IsSucceeding(); }, 2));
    EXPECT_TRUE(RunUntil([] { return !Part("Vase"); }, 1.2));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
