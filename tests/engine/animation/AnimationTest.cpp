/*
 * Checks the ease curves, tweens, sequences, the animator and the motion components by running
 * frames and comparing places and traces with values worked out by hand. Objects come from short
 * YAML texts, and time moves only when a test runs frames or seconds. Callbacks append letters to
 * a string, so one comparison covers both their order and their number.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/scene/Destruction.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, EasesRunFromZeroToOneThroughKnownPoints) {
    for (const Ease ease : EnumValues<Ease>()) {
        // The comparison serves as the expected number: 1 for INTERNAL_Zero, which is at its end
        // from the start, and 0 for the others.
        EXPECT_NEAR(Evaluate(ease, 0.00001f), ease == Ease::INTERNAL_Zero, 0.01) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.99999f), 1, 0.01) << EnumName(ease);
    }
    // The first number is cast to the enum, so renumbering the eases breaks these cases. Numbers
    // 24 and 26 leave the range from 0 to 1 on the way, at 1.0156 and -0.0877.
    const std::tuple<int, float, float> points[] = {{3, 0.5f, 0.7071f},  {10, 0.25f, 0.0625f}, {17, 0.5f, 0.03125f},
                                                    {24, 0.5f, 1.0156f}, {26, 0.5f, -0.0877f}, {30, 0.5f, 0.7656f}};
    for (const auto& [number, t, expected] : points) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(number), t), expected, 1e-3) << number;
    }
}

TEST_F(AnimationTest, WobblesEndWhereTheyBeganAndATweenDiesWithItsTarget) {
    const Ref<SceneObject> object = Spawn("{position: [1, 2, 3], rotation: [10, 20, 30]}");
    Transform* transform = object->transform();
    const Mat4 before = transform->LocalToWorld();
    Tween::PunchScale(transform, Vec3(1), 0.3f, 0);
    Tween::ShakePosition(transform, 0.3f, Vec3(1));
    Tween::ShakeRotation(transform, 5, Vec3(40));
    RunSeconds(0.1);
    // A punch of 1 on a scale of 1 has almost doubled it by now, which proves that the wobble
    // really ran.
    EXPECT_GT(transform->LocalScale().x, 1.9f);
    RunSeconds(0.3);
    // The rotation shake lasts 5 seconds and is still running after 0.4, so it has to be completed
    // before the matrices can be equal.
    Tween::CompleteAllOf(transform);
    EXPECT_EQ(transform->LocalToWorld(), before);

    // Both callbacks fail the test: destroying the target must end the tween without calling
    // either of them.
    const Tween move = Tween::Move(transform, Vec3(0), 1).OnComplete([] { FAIL(); }).OnKill([] { FAIL(); });
    Destroy(object);
    RunSeconds(2);
    EXPECT_FALSE(move.Restart().IsActive());
}

TEST_F(AnimationTest, ASequenceFiresAllItPassesAndCanBeReplayed) {
    std::string trace;
    const Tween sequence = Tween::Sequence().SetAutoKill(false).OnComplete([&] { trace += '.'; });
    for (const char mark : {'a', 'b', 'c'}) {
        sequence.AppendCallback([&trace, mark] { trace += mark; }).AppendInterval(0.5f);
    }
    // At this scale one frame of 1/60 s passes 0.67 s, beyond the callbacks at 0 and 0.5 but short
    // of the one at 1.
    Time::SetScale(40);
    RunFrames();
    EXPECT_EQ(trace, "ab");
    sequence.Rewind();
    // A rewound sequence stands still, so these frames add nothing to the trace until Restart.
    RunFrames(5);
    sequence.Restart();
    RunFrames(5);
    EXPECT_EQ(trace, "ababc.");
}

struct Ear : Component {
    // The animation events below reach the method and the field through these names.
    static void Describe(Type<Ear>& type) { type.Field("armed", &Ear::armed).Method("Hear", &Ear::Hear); }
    void Hear(const std::string& word) { heard += word; }
    std::string heard;
    bool armed = false;
};

TEST_F(AnimationTest, TheAnimatorBlendsTriggersLayersAndFiresEvents) {
    Types::Register<Ear>();
    const Ref<SceneObject> figure = Spawn(R"(
components:
  - Ear
  - Animator:
      layers:
        - fade: 0
          states:
            - name: Base
              blendParameter: lean
              blend: {-10: {tracks: [{path: Arm, position: [-2, 0, 0]}]}, 10: {tracks: [{path: Arm, position: [6, 0, 0]}]}}
            - name: Wave
              next: Base
              clip:
                tracks: [{path: Arm, ease: Linear, position: [[0, 0], [1, [0, 4, 0]]]}]
                events: [{time: 0, call: Hear, argument: hi}, {time: 0.9, set: {Ear: {armed: true}}}]
        - {weight: 0, states: [clip: {length: 1, tracks: [{path: Arm, position: 0}], events: [{call: Hear, argument: o}]}]}
children: [name: Arm])");
    Animator& animator = *figure->GetComponent<Animator>();
    const Transform& arm = *figure->Find("Arm")->transform();
    animator.SetFloat("lean", 5);
    RunFrames();
    // A lean of 5 lies three quarters of the way from -10 to 10, and so does 4 from -2 to 6.
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(4, 0, 0), 1e-4));
    animator.SetTrigger("Wave");
    RunSeconds(0.5);
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(0, 2, 0), 1e-3));
    animator.SetLayerWeight(1, 0.25f);
    RunSeconds(2);
    // Wave is over and Base gives 4 again; the second layer pulls a quarter of the way to 0, which
    // leaves 3.
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(3, 0, 0), 1e-4));
    // The second layer's clip begins anew each second. At weight 0 its call is not heard; the two
    // starts that follow the new weight give the two o's.
    EXPECT_EQ(figure->GetComponent<Ear>()->heard, "hioo");
    EXPECT_TRUE(figure->GetComponent<Ear>()->armed);
}

TEST_F(AnimationTest, AuthoredMotionKeepsAnEvenPaceAndCanBePaused) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  - SplineFollower: {points: [[0, 0, 0], [2, 0, 0], [10, 0, 0]], duration: 2}
  - TweenAnimation: {kind: Rotate, value: [0, 360, 0], duration: 4, ease: Linear, loops: -1})");
    RunSeconds(1);
    object->GetComponent<SplineFollower>()->Pause();
    object->GetComponent<TweenAnimation>()->TogglePause();
    RunSeconds(1);
    // Half the time gives half of the length of 10, not the middle point at 2. The second spent
    // paused adds nothing.
    EXPECT_THAT(object->transform()->Position(), IsNear(Vec3(5, 0, 0), 0.05));
    EXPECT_THAT(object->transform()->Forward(), IsNear(Axis::RIGHT, 0.01));
    object->GetComponent<SplineFollower>()->Play();
    RunSeconds(1.1);
    EXPECT_THAT(object->transform()->Position(), IsNear(Vec3(10, 0, 0), 1e-3));
}

} // namespace
} // namespace Tovemark::Engine
