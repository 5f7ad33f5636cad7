/*
 * Drops, pushes, hinges and casts against small scenes written as YAML, and compares the outcome
 * with figures from plain mechanics. The simulation moves in steps of 0.02 s while frames last
 * 1/60 s, and several expected values depend on that difference. Feeler components record the
 * contacts and triggers that their objects are told about. Each test builds its own bodies, then
 * runs frames or seconds before it looks at them.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

using namespace testing;

struct Feeler : Component {
    void OnCollisionEnter(const Collision& collision) override { hits.push_back(collision); }
    // Enter and exit write a pair of brackets, so a trace of "()" proves exactly one visit, in the
    // right order.
    void OnTriggerEnter(Collider&) override { trace += '('; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { trace += ')'; }
    std::vector<Collision> hits;
    std::string trace;
    int stays = 0;
};

struct PhysicsTest : EngineTest {
    // Scene texts can name Feeler only once it is registered, so this comes before the first
    // Spawn.
    PhysicsTest() { Types::Register<Feeler>(); }
    Ref<SceneObject> AddGround() {
        // The box is 2 high with its centre at -1, which puts the surface at y = 0.
        return Spawn(
            "{name: Ground, layer: Ground, components: [BoxCollider: {size: [400, 2, 400], center: [0, -1, 0]}]}");
    }
    static Vec3 At(const Ref<SceneObject>& object) { return object->transform()->Position(); }
};

TEST_F(PhysicsTest, NoShotPassesAThinWall) {
    const Ref<SceneObject> wall = Spawn("{position: [6, 0, 0], components: [BoxCollider: {size: [0.1, 40, 40]}]}");
    // The models stay inactive so that they take no part themselves; their copies are switched on
    // one by one. The second has two colliders on children, to test a compound body as well.
    const std::array models{Spawn("{active: false, components: [Rigidbody: {isContinuous: true}, Feeler, BoxCollider: "
                                  "{size: [0.5, 0.2, 0.2]}]}"),
                            Spawn(R"({active: false, components: [Rigidbody: {isContinuous: true}, Feeler], children: [
                   {components: [BoxCollider: {size: [0.5, 0.1, 0.2]}]},
                   {position: [0.15, 0.12, 0], components: [SphereCollider: {radius: 0.1}]}]})")};
    for (int i = 0; i < 400; ++i) {
        const Ref<SceneObject> shot =
            Instantiate(*models[i % 2], nullptr, Pose{Random().InsideUnitSphere(), Random().Rotation()});
        shot->SetActive(true);
        // At a speed of 60 a shot moves 1.2 in one step, twelve times the thickness of the wall.
        shot->GetComponent<Rigidbody>()->AddImpulse({Random().Range(20.f, 60.f), 0, 0});
        // Even at a speed of 20 a shot covers 8 in this time, enough to reach the wall from x =
        // -1.
        RunSeconds(0.4);
        ASSERT_LT(At(shot).x, 6) << i;
        const std::vector<Collision>& hits = shot->GetComponent<Feeler>()->hits;
        ASSERT_FALSE(hits.empty()) << i;
        EXPECT_EQ(hits[0].sceneObject, wall);
        // The normal points from the wall back at the shot, against its flight.
        EXPECT_THAT(hits[0].contacts.at(0).normal, IsNear(-Axis::RIGHT, 0.1)) << i;
        Destroy(shot);
    }
}

TEST_F(PhysicsTest, AStackStandsStillAndFallsWhenItsFootIsTakenAway) {
    AddGround();
    std::vector<Ref<SceneObject>> crates;
    crates.reserve(10);
    for (int i = 0; i < 10; ++i) {
        // Doubled braces give single ones in the text, so crate 3 starts at y = 3.5, just touching
        // its neighbours.
        crates.push_back(Spawn(Format("{{position: [0, {0}.5, 0], components: [Rigidbody, BoxCollider, Feeler]}}", i)));
    }
    RunSeconds(60);
    EXPECT_THAT(At(crates.back()), IsNear(Vec3(0, 9.5f, 0), 0.05));
    EXPECT_TRUE(crates.back()->GetComponent<Rigidbody>()->IsSleeping());
    // One hit from the crate below and one from above; a contact that flickered during the minute
    // would add more.
    EXPECT_THAT(crates[4]->GetComponent<Feeler>()->hits, SizeIs(2));
    // The crates are asleep by now, so losing their support has to wake them.
    crates.front()->SetActive(false);
    RunSeconds(1);
    EXPECT_LT(At(crates.back()).y, 9);
}

TEST_F(PhysicsTest, ARagdollComesToRestTheSameWayTwice) {
    // Builds the scene, lets it settle, and clears everything so that the second run starts from
    // an empty world too.
    const auto drop = [this] {
        AddGround();
        const Ref<SceneObject> doll = Spawn(R"(
name: Torso
position: [0, 3, 0]
rotation: [20, 0, 50]
components: [Rigidbody: {mass: 5}, BoxCollider: {size: [0.5, 0.8, 0.3]}]
children:
  - position: [0, 0.65, 0]
    components: [Rigidbody, SphereCollider: {radius: 0.2}, BallJoint: {connectedBody: Torso, anchor: [0, -0.25, 0], axis: [0, 1, 0]}]
  - position: [-0.15, -0.8, 0]
    components:
      - Rigidbody: {angularDamping: 1}
      - CapsuleCollider: {radius: 0.1, height: 0.8}
      - BallJoint: {connectedBody: Torso, anchor: [0, 0.4, 0], axis: [0, 1, 0]}
  - position: [0.6, 0.3, 0]
    components:
      - Rigidbody
      - CapsuleCollider: {radius: 0.08, height: 0.7, axis: X}
      - HingeJoint: {connectedBody: Torso, anchor: [-0.35, 0, 0], axis: [0, 0, 1], limits: [-60, 60]})");
        RunSeconds(12);
        std::vector<Vec3> places;
        for (const Ref<Rigidbody>& limb : doll->GetComponentsInChildren<Rigidbody>()) {
            EXPECT_TRUE(limb->IsSleeping());
            EXPECT_LT(glm::distance(limb->transform()->Position(), At(doll)), 1);
            places.push_back(limb->transform()->Position());
        }
        Scenes::Clear();
        return places;
    };
    // The places are compared exactly, so the slightest difference in the order of the solver's
    // work would show.
    EXPECT_EQ(drop(), drop());
}

TEST_F(PhysicsTest, ASwingLoopsWithAContinuousQuaternionAndFollowsItsFrame) {
    const Ref<SceneObject> frame = Spawn(R"(
children:
  - {position: [0, 3.2, 0], rotation: [0, 90, 0],
     components: [Rigidbody, HingeJoint, BoxCollider: {center: [0, -2.5, 0], size: 0.4}]})");
    const Ref<Rigidbody> seat = frame->GetComponentInChildren<Rigidbody>();
    Quat previous = seat->transform()->Rotation();
    float highest = 0;
    for (int i = 0; i < 600; ++i) {
        const Vec3 forward = seat->transform()->Forward();
        // Pushes along the present motion, so the swing gains height with each pass; from rest it
        // pushes forward.
        seat->AddForce(forward * (glm::dot(forward, seat->LinearVelocity()) < 0 ? -4.f : 4.f));
        RunFrames();
        // A quaternion and its negative mean the same rotation, but a change of sign between two
        // frames would bring this product close to -1.
        ASSERT_GT(glm::dot(std::exchange(previous, seat->transform()->Rotation()), seat->transform()->Rotation()),
                  0.9f);
        highest = std::max(highest, seat->WorldCenterOfMass().y);
    }
    // The seat's centre hangs 2.5 from a pivot at 3.2, so the top of the circle is at 5.7 and this
    // height is reached only when it goes round.
    EXPECT_GT(highest, 5.6f);

    frame->transform()->SetPosition({-5, -5, 0});
    RunSeconds(1);
    // The pivot keeps its offset from the frame: 3.2 - 5 gives -1.8.
    EXPECT_THAT(seat->transform()->Position(), IsNear(Vec3(-5, -1.8f, 0), 0.15));
}

TEST_F(PhysicsTest, AHingeHoldsItsLimitsSpringsBackAndBreaks) {
    const Ref<SceneObject> sign = Spawn(R"(
components:
  - Rigidbody: {useGravity: false}
  - BoxCollider: {center: [0, 1, 0]}
  - HingeJoint: {axis: [0, 0, 1], limits: [-10, 30], spring: 40, damper: 6, targetAngle: 15, breakForce: 500})");
    const Ref<HingeJoint> hinge = sign->GetComponent<HingeJoint>();
    sign->GetComponent<Rigidbody>()->AddTorqueImpulse({0, 0, 1});
    float widest = 0;
    for (int i = 0; i < 60; ++i, RunFrames()) {
        widest = std::max(widest, sign->transform()->EulerAngles().z);
    }
    // The spring is still off here, so only the upper limit stops the turn.
    EXPECT_NEAR(widest, 30, 3);
    hinge->SetUseSpring(true);
    RunSeconds(4);
    EXPECT_NEAR(sign->transform()->EulerAngles().z, 15, 1);
    // An impulse of 30 within one step of 0.02 s amounts to a force of 1500, three times what the
    // joint bears.
    sign->GetComponent<Rigidbody>()->AddImpulse({0, 30, 0});
    RunSeconds(0.1);
    // A broken joint is destroyed, and the reference to it then tests as false.
    EXPECT_FALSE(hinge);
}

TEST_F(PhysicsTest, ForcesLastOneStepAndWritesKeepTheVelocity) {
    const Ref<Rigidbody> body =
        Spawn("components: [Rigidbody: {mass: 2, useGravity: false, constraints: [FreezePositionZ]}, SphereCollider]")
            ->GetComponent<Rigidbody>();
    body->AddForce({1000, 0, 1000});
    for (int i = 0; i < 60; ++i) {
        // Writing the rotation and the kinematic flag in each frame must not reset the velocity.
        body->transform()->SetEulerAngles({0, 0, i});
        body->SetIsKinematic(false);
        RunFrames();
    }
    // A force of 1000 on a mass of 2 for 0.02 s gives a speed of 10. Were it kept for longer, the
    // speed would go on growing; the frozen axis stays at 0.
    EXPECT_THAT(body->LinearVelocity(), IsNear(Vec3(10, 0, 0), 1e-3));
    EXPECT_NEAR(body->transform()->Position().x, 9.8f, 0.05f);
    const float shown = body->transform()->Position().x;
    RunFrames();
    // Shown places move on by 0.167 in each frame, where a jump by a whole step would be 0.2.
    EXPECT_NEAR(body->transform()->Position().x - shown, 10.f / 60, 1e-3) << "a frame, not a step";
}

TEST_F(PhysicsTest, CollidersSurviveSquashingMirroringAndChangingHands) {
    AddGround();
    const Ref<SceneObject> level = Spawn(R"(
children:
  - {name: Box, position: [0, 3, 0], scale: [1, 1, -1], components: [Feeler],
     children: [components: [Feeler, ConvexCollider: {points: [[-1, -1, -1], [1, -1, -1], [0, -1, 1], [0, 1, 0]]}]]})");
    const Ref<SceneObject> box = level->Find("Box");
    // The child's collider existed before the body did and has to be taken over by it.
    const Ref<Rigidbody> body = box->AddComponent<Rigidbody>();
    RunSeconds(2);
    // The lowest points of the hull lie 1 below the origin, also when mirrored.
    EXPECT_NEAR(At(box).y, 1, 0.05);
    // Both the body's own object and the child that carries the collider have to be told of the
    // hit.
    EXPECT_THAT(box->GetComponentsInChildren<Feeler>(), Each(Truly([](Feeler* f) { return !f->hits.empty(); })));
    // Flattens the hull to no height at all, where a division by the scale would spread NaN.
    level->transform()->SetLocalScale({1, 0, 1});
    RunSeconds(0.5);
    // A NaN in either the place or the velocity survives the sum, so one check covers both.
    EXPECT_FALSE(glm::any(glm::isnan(At(box) + body->LinearVelocity())));
    Destroy(body);
    RunSeconds(0.1);
    EXPECT_FALSE(box->GetComponentInChildren<Collider>()->AttachedRigidbody());
}

TEST_F(PhysicsTest, TriggersReportBothSidesAndCastsObeyLayers) {
    const Ref<SceneObject> ground = AddGround();
    const Ref<SceneObject> zone = Spawn("{position: [0, 5, 0], components: [Feeler, BoxCollider: {isTrigger: true}]}");
    const Ref<SceneObject> ball = Spawn("{position: [0, 8, 0], components: [Feeler, Rigidbody, SphereCollider]}");
    RunSeconds(3);
    EXPECT_EQ(zone->GetComponent<Feeler>()->trace, "()");
    EXPECT_EQ(ball->GetComponent<Feeler>()->trace, "()");
    // With both shapes one unit wide, they overlap while the ball falls from 6 to 4. That takes
    // about 0.26 s, or 13 steps.
    EXPECT_NEAR(zone->GetComponent<Feeler>()->stays, 13, 1);

    // The ball now lies on the ground; the cast has to pass through the trigger zone above and
    // meet the ball first.
    EXPECT_EQ(Physics::SphereCast({0, 10, 0}, 0.1f, -Axis::UP, 20)->collider->sceneObject(), ball);
    const std::optional<CastHit> hit = Physics::SphereCast({0, 10, 0}, 0.1f, -Axis::UP, 20, Layer("Ground"));
    EXPECT_EQ(hit->collider->sceneObject(), ground);
    // The sphere stops when its edge touches the ground, so its centre has moved 10 - 0.1.
    EXPECT_NEAR(hit->distance, 9.9f, 0.02f);
    EXPECT_FALSE(Physics::SphereCast({0, 10, 0}, 0.1f, -Axis::UP, 5, Layer("Ground")));
}

} // namespace
} // namespace Tovemark::Engine
