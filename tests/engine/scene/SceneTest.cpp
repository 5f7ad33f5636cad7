/*
 * Steps frames by hand and checks the order and timing of what a scene does: component hooks,
 * destruction, scene swaps, routines, delayed calls and reparenting. Spy components write each
 * hook into one shared trace, which Trace() returns and empties, so a check sees only what
 * happened since the one before. Routines and delayed calls run on the fixture's runner and count
 * their own steps.
 */
#include "engine/core/FrameStats.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

using namespace testing;

// Kept outside the fixture because the Spies and the scene callback write to it without knowing
// the test.
std::vector<std::string> s_trace;

std::string Trace() {
    return Join(std::exchange(s_trace, {}), " ");
}

struct Spy : Component {
    void Note(const char* hook) { s_trace.push_back(sceneObject()->Name() + '.' + hook); }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivate() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }
};

struct Runner : Component {};

Routine Count(int& counter, Wait wait) {
    for (;;) {
        // Counts before waiting, so a routine that has only been started already stands at 1.
        ++counter;
        co_await wait;
    }
}

struct SceneTest : EngineTest {
    SceneTest() { Types::Register<Spy>(); }
    Ref<Runner> runner = SceneObject::Create()->AddComponent<Runner>();
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<SceneObject> a = Spawn(R"(
name: A
components: [Spy]
children: [{name: B, components: [Spy: {enabled: false}]}, {name: C, active: false, components: [Spy]}])");
    // B is disabled, so it is created but not activated. C's object is inactive and gets no hook
    // at all.
    EXPECT_EQ(Trace(), "A.create A.on B.create");
    const Ref<Spy> spy = a->GetComponent<Spy>();
    Destroy(a);
    // The spy is already going with its object. Asking twice must not run its last hooks twice.
    Destroy(spy);
    EXPECT_TRUE(spy);
    RunFrames();
    // The frame still runs in full before anything goes. B was not active and so skips "off"; C
    // was not created and so has no "gone".
    EXPECT_EQ(Trace(), "A.first A.frame A.late A.off A.gone B.gone");
    EXPECT_THROW(spy->Enabled(), MissingReference);
}

TEST_F(SceneTest, ASwapWaitsForTheFrameAndSparesWhatIsKept) {
    AddAsset("One.yaml", "{name: One, children: [{name: A, components: [Spy]}, {name: K}]}");
    AddAsset("Two.yaml", "{name: Two, children: [{name: B, components: [Spy]}]}");
    Scenes::OnLoaded += [](const std::string& name) { s_trace.push_back(name); };
    Scenes::Load("One.yaml");
    RunFrames();
    Scenes::FindByName("K")->KeepAcrossScenes();
    const Task<> swap = Scenes::Load("Two.yaml");
    // Load only asks for the swap; the old scene stays active until a frame carries it out.
    EXPECT_EQ(Scenes::ActiveName(), "One");
    RunFrames(2);
    EXPECT_TRUE(swap.Succeeded());
    // Three frames have run, yet A and B each show one. The swap therefore comes after the late
    // hooks: One arrives at the end of the first frame, Two at the end of the second.
    EXPECT_EQ(Trace(),
              "A.create A.on One A.first A.frame A.late A.off A.gone B.create B.on Two B.first B.frame B.late");
    EXPECT_TRUE(Scenes::FindByName("K"));
    EXPECT_THROW(Scenes::Load("Three.yaml").Get(), ContentError);
}

TEST_F(SceneTest, TheFramesThatReadAndSwapInASceneAreMarkedAsLoading) {
    AddAsset("One.yaml", "{name: One, children: [{name: A}]}");
    const auto loads = [](auto step) {
        FrameStats::Current() = {};
        step();
        return FrameStats::Current().loadsScene;
    };
    EXPECT_FALSE(loads([] { Frame::Run(); }));
    // Both halves count: reading the file here, and the swap in the next frame. The frame after
    // that is free again.
    EXPECT_TRUE(loads([] { Scenes::Load("One.yaml"); }));
    EXPECT_TRUE(loads([] { Frame::Run(); }));
    EXPECT_FALSE(loads([] { Frame::Run(); }));
    EXPECT_FALSE(loads([] { Scenes::Load("None.yaml"); })) << "a scene that does not exist loads nothing";
}

TEST_F(SceneTest, EachWaitFollowsItsOwnClock) {
    std::array<int, 4> counts{};
    const std::array waits{Yield::NextFrame, Yield::WaitSeconds(0.25f), Yield::WaitSecondsRealtime(0.25f),
                           Yield::WaitFixedStep};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        runner->StartRoutine(Count(counts[i], waits[i]));
    }
    EXPECT_THAT(counts, Each(1));
    RunSeconds(1);
    // A second is 60 frames and 50 fixed steps here, and each count began at 1: 60 + 1, 1 / 0.25 +
    // 1 for both timed waits, and 50 + 1.
    EXPECT_THAT(counts, ElementsAre(61, 5, 5, 51));
    Time::SetScale(0);
    RunSeconds(1);
    // With time stopped, frames and real time go on, adding 60 and 4, while scaled seconds and
    // fixed steps stand still.
    EXPECT_THAT(counts, ElementsAre(121, 5, 9, 51));
}

TEST_F(SceneTest, RoutinesEndWithTheirObjectButDelayedCallsDoNot) {
    int steps = 0;
    int calls = 0;
    runner->StartRoutine(Count(steps, Yield::NextFrame));
    runner->CallLater(0.1f, [&] { ++calls; });
    runner->CallLater(
        0.1f, [&] { calls += 10; }, "Canceled");
    runner->CallLater(1, [&] { calls += 100; });
    runner->CancelCalls("Canceled");
    // Disabling the component does not end its routine, so the next frame brings steps to 2.
    runner->SetEnabled(false);
    RunFrames();
    runner->sceneObject()->SetActive(false);
    // On an inactive object the routine does not even begin, so steps stays at 2.
    EXPECT_FALSE(runner->StartRoutine(Count(steps, Yield::NextFrame)).IsRunning());
    RunSeconds(0.2);
    // The first routine ended when its object was switched off and does not resume now.
    runner->sceneObject()->SetActive(true);
    Destroy(runner, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(steps, 2);
    // The first call came although the object was inactive. The 10 was canceled, and the 100 was
    // lost because the runner was destroyed before it was due.
    EXPECT_EQ(calls, 1);
}

Routine Trip() {
    // Waiting first makes the failure happen inside a frame and not inside StartRoutine.
    co_await Yield::NextFrame;
    throw std::runtime_error("tripped");
}

Routine StopOneself(Component& host, std::string& trace) {
    try {
        co_await Trip();
    } catch (const std::exception& error) {
        trace = error.what();
    }
    // This ends the running routine, but only at its next wait: the line after it still runs, the
    // one after the wait does not.
    host.sceneObject()->SetActive(false);
    trace += " and went on";
    co_await Yield::NextFrame;
    trace += " too far";
}

TEST_F(SceneTest, ARoutineMayCatchItsCalleeStopItselfOrFailAlone) {
    // Only the Trip started by itself counts as a fault; the other one is caught by its caller.
    m_expectedFaults = 1;
    std::string trace;
    runner->StartRoutine(Trip());
    runner->StartRoutine(StopOneself(*runner, trace));
    RunFrames(3);
    EXPECT_EQ(trace, "tripped and went on");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndScaleZeroGivesNoNan) {
    // Turned and mirrored, so the child's local pose has to undo both for its world pose to stay
    // the same.
    const Ref<SceneObject> parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: [2, 2, -2]}");
    Transform& child = *runner->transform();
    child.SetPosition({5, 0, 0});
    child.SetParent(parent->transform());
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 0, 0), 1e-5));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1), 1e-5));
    EXPECT_THAT(child.Forward(), IsNear(Axis::FORWARD, 1e-5));
    // The runner's object is now below the parent, so this would close a circle.
    EXPECT_THROW(parent->SetParent(runner->sceneObject()), std::logic_error);

    parent->transform()->SetLocalScale({1, 0, 1});
    child.SetPosition({4, 7, 4});
    // A parent flattened to zero height holds its children at its own y of 2, so the 7 cannot be
    // reached. Dividing by that scale would give NaN; x and z still come out as asked.
    EXPECT_THAT(child.Position(), IsNear(Vec3(4, 2, 4), 1e-5));
}

} // namespace
} // namespace Tovemark::Engine
