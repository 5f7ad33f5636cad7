/*
 * Times a pile of falling boxes in a Bullet world built by hand and again as scene objects moved
 * by whole frames, so that the gap between the two is what the engine adds. Both take the boxes'
 * places from one function, and the bare world copies the engine's gravity and solver settings.
 * Each runs one step before its timed loop.
 */
#include "Bench.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <deque>

// The same 400 boxes fall into 100 stacks, for the same number of steps, before any of them can sleep.
namespace Tovemark::Bench {
namespace {

using namespace Engine;

constexpr int BOXES = 400;
constexpr int STEPS = 90;
constexpr float STEP = 0.02f;

// Box 237 is in column 7, row 3 and layer 2, so it starts at (14, 2.8, 6). Boxes are 1 high and
// layers 1.1 apart, which leaves gaps of 0.1.
Vec3 PlaceOf(int box) {
    return Vec3(box % 10, box / 100, box / 10 % 10) * Vec3(2, 1.1f, 2) + Vec3(0, 0.6f, 0);
}

struct BareWorld {
    BareWorld() {
        world.setGravity(ToBullet(Physics::GRAVITY));
        world.getSolverInfo() = PhysicsWorld::Get().Solver().getSolverInfo();
        // Bullet takes a mass of 0 to mean a body that never moves. The ground's top is at y = 0.
        Add(0, groundShape, {0, -0.5f, 0});
        for (int box = 0; box < BOXES; ++box) {
            Add(1, boxShape, PlaceOf(box));
        }
    }

    void Add(float mass, btBoxShape& shape, Vec3 place) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(ToBullet(place, NO_ROTATION));
        world.addRigidBody(&body);
    }

    btBoxShape groundShape{{100, 0.5f, 100}};
    btBoxShape boxShape{{0.5f, 0.5f, 0.5f}};
    /// A deque, so that the world's pointers stay good as bodies are added.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last, so it is destroyed first, while the bodies and the parts it points to still
    // exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

void BoxesOnBareBullet(benchmark::State& state) {
    BareWorld bare;
    // With 0 substeps Bullet takes a single step of exactly the time given.
    bare.world.stepSimulation(STEP, 0);
    for (auto _ : state) {
        bare.world.stepSimulation(STEP, 0);
    }
}
BENCHMARK(BoxesOnBareBullet)->Iterations(STEPS)->Repetitions(5)->ReportAggregatesOnly();

void BoxesThroughTheScene(benchmark::State& state) {
    Transform& ground = *SceneObject::Create()->AddComponent<BoxCollider>()->transform();
    ground.SetLocalScale({200, 1, 200});
    ground.SetPosition({0, -0.5f, 0});
    for (int box = 0; box < BOXES; ++box) {
        const Ref<SceneObject> object = SceneObject::Create();
        object->transform()->SetPosition(PlaceOf(box));
        object->AddComponent<Rigidbody>();
        object->AddComponent<BoxCollider>();
    }
    // One virtual frame then lasts one STEP of game time, to match the bare world.
    Time::SetScale(static_cast<float>(STEP / Time::VIRTUAL_FRAME));
    Frame::Run();
    for (auto _ : state) {
        Frame::Run();
    }
    Time::SetScale(1);
    Scenes::Clear();
}
BENCHMARK(BoxesThroughTheScene)->Iterations(STEPS)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
} // namespace Tovemark::Bench
