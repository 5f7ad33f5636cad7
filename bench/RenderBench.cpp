#include "Bench.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/mesh/Shapes.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Instantiation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Tovemark::Bench {
namespace {

using namespace Engine;

void AddCamera() {
    SceneObject::Create()->AddComponent<Camera>()->transform()->SetPositionAndRotation({-2.5f, 4.6f, -16.5f},
                                                                                       FromEuler({2.5f, 30, 0}));
}

/// A place in a block of props that stands where levels do.
Vec3 Slot(int index) {
    return Vec3(10, 0.5f, -4) + Vec3(index % 10, index / 10 % 5, index / 50) * 1.2f;
}

void MeasureDrawing(benchmark::State& state) {
    Graphics::Draw();
    for (auto _ : state) {
        FrameStats::Current() = {};
        Graphics::Draw();
        Gpu::Finish();
    }
    state.counters["drawCalls"] = FrameStats::Current().drawCalls;
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    Scenes::Clear();
}

/// The meadow, the rider and 200 props, which stand where a level's would.
void BuildLevel(std::span<Mesh> meshes) {
    AddCamera();
    for (const char* address : {"scenery/Ground.yaml", "scenery/Meadow.yaml", "rig/Rider.yaml"}) {
        Instantiate(Assets::Load<Template>(address)->Root());
    }
    for (int i = 0; i < 200; ++i) {
        const Ref<MeshRenderer> prop = SceneObject::Create()->AddComponent<MeshRenderer>();
        prop->SetSharedMesh(&meshes[i % meshes.size()]);
        prop->transform()->SetPosition(Slot(i));
    }
}

std::array<Mesh, 3> PropMeshes() {
    return {Mesh(Shapes::Box(Vec3(1))), Mesh(Shapes::Sphere(0.5f, 16)), Mesh(Shapes::Cone(0.5f, 0.3f, 1, 16))};
}

/// The level at each quality level.
void DrawLevel(benchmark::State& state) {
    Graphics::SetQualityLevel(static_cast<int>(state.range()));
    std::array meshes = PropMeshes();
    BuildLevel(meshes);
    MeasureDrawing(state);
}
BENCHMARK(DrawLevel)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

void Spawn(const std::string& yaml) {
    const DataNode data = ParseYaml(yaml, "bench");
    Instantiate(dynamic_cast<Template&>(AssetCache::AcquireInline(data, WantedType::Of<Template>())).Root());
}

/// Sprites facing the camera and on the screen, and words in the world, which are sorted with the props' quads.
void AddPicturesAndText() {
    for (int i = 0; i < 20; ++i) {
        Spawn("{position: [" + std::to_string(i % 5) + ", " + std::to_string(1 + i / 5) +
              ", -6], components: [{SpriteRenderer: {sprite: 'sprites/Effects.png[ShoePrint]', height: 0.5, "
              "facesCamera: true, onScreen: " + (i % 4 == 0 ? "true" : "false") + "}}]}");
    }
    for (int i = 0; i < 5; ++i) {
        Spawn("{position: [" + std::to_string(i - 6) + ", 2, -4], components: [{TextRenderer: {text: 'Level " +
              std::to_string(21 + i) + "', size: 0.4}}]}");
    }
}

/// Whole frames of the level, drawing included, once everything has been drawn once; with sprites and text on 1.
void PlayLevelFrame(benchmark::State& state) {
    Graphics::SetQualityLevel(1);
    std::array meshes = PropMeshes();
    BuildLevel(meshes);
    if (state.range() == 1) {
        AddPicturesAndText();
    }
    for (int i = 0; i < 3; ++i) {
        Frame::Run();
        Graphics::Draw();
    }
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            Frame::Run();
            Graphics::Draw();
        }
    }
    Gpu::Finish();
    Scenes::Clear();
}
BENCHMARK(PlayLevelFrame)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The difference between the two runs' draw calls is what the props cost.
void DrawInstancedProps(benchmark::State& state) {
    AddCamera();
    Mesh box(Shapes::Box(Vec3(1)));
    std::vector<Mat4> matrices;
    matrices.reserve(state.range());
    for (int i = 0; i < state.range(); ++i) {
        matrices.push_back(ComposeMatrix(Slot(i), NO_ROTATION, Vec3(1)));
    }
    Graphics::DrawMeshInstanced(box, 0, Material::Default(), matrices, {}, false);
    MeasureDrawing(state);
}
BENCHMARK(DrawInstancedProps)->Arg(0)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tovemark::Bench
