/*
 * Runs the drawing of a frame: renderers and queued instanced copies are gathered into one
 * DrawList, from which solids, ink and see-through pictures are drawn in turn. InstallRendering
 * hooks this to the frame. The queue of copies is emptied in the input phase and the window drawn
 * in the draw phase, so copies have to be queued between the two. The passes are made with the
 * first scene drawn and kept until StopRendering, which lets go of them before it closes the
 * device.
 */
#include "engine/render/Graphics.h"

#include "engine/assets/Assets.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorImage.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/mesh/MeshReader.h"
#include "engine/render/passes/InkPass.h"
#include "engine/render/passes/PicturePass.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/Frame.h"

namespace Tovemark::Engine {
namespace {

struct Quality {
    /// The solids' picture against the window.
    float scale;
    /// The shadows' picture against the window.
    float shadowScale;
    InkStyle ink;
};

// Indexed by quality level. Draw also compares the level with 2, the last entry here, so a change
// in the number of levels touches both.
constexpr std::array<Quality, 3> QUALITY_LEVELS{
    {{1, 0, InkStyle::Plain}, {1, 0.33f, InkStyle::Smooth}, {2, 0.5f, InkStyle::Fine}}};
constexpr float TALLEST_SUPERSAMPLE = 2160;
/// Pictures are made for a screen this tall. Below two thirds of it, their finest level shows little and costs much.
constexpr int PICTURE_LINES = 1080;
constexpr Color BLANK_PAGE{0.953f, 0.949f, 0.922f, 1};

struct InstancedDraw {
    Ref<Mesh> mesh;
    std::size_t subMesh;
    MeshInstance instance;
    bool castsShadows;
};

// DrawScene unpacks this by position, so the order and number of members must match the names
// there.
struct Pipeline {
    DrawList list;
    SolidPass solids;
    InkPass ink;
    PicturePass pictures;
};

int s_qualityLevel = 2;
std::vector<InstancedDraw> s_instanced;
std::unique_ptr<Pipeline> s_pipeline;

/// Supersampling is left out where it would cost too much: on a very large screen.
Int2 SolidsSize(const Quality& quality) {
    const Vec2 window = Window::Size();
    // A window 1440 high gives 2160 / 1440 = 1.5, which cuts a scale of 2 down to 1.5. From 2160
    // upwards it stays at 1, so the solids are never coarser than the window.
    const float affordable = std::max(1.f, TALLEST_SUPERSAMPLE / window.y);
    return window * std::min(quality.scale, affordable);
}

void Gather(DrawList& list, const Camera& camera) {
    list.Begin(camera);
    for (Renderer* renderer : Renderer::Active()) {
        renderer->Submit(list);
    }
    for (const InstancedDraw& draw : s_instanced) {
        if (draw.mesh) {
            list.Add(*draw.mesh, draw.subMesh, draw.instance, draw.castsShadows);
        }
    }
    list.End();
}

void DrawScene(const Camera& camera) {
    if (!s_pipeline) {
        s_pipeline = std::make_unique<Pipeline>();
    }
    auto& [list, solids, ink, pictures] = *s_pipeline;
    const Quality& quality = QUALITY_LEVELS.at(s_qualityLevel);
    Gather(list, camera);
    // The order matters: the ink is drawn from the finished solids, and the pictures need their
    // depth to be hidden by them.
    solids.Draw(list, SolidsSize(quality), Vec2(Window::Size()) * quality.shadowScale);
    ink.Draw(camera, solids, quality.ink);
    pictures.Draw(list, solids.Depth());
}

void DrawAndPresent() {
    if (!Application::Info().headless) {
        Graphics::Draw();
        const DriverTime time;
        Window::Present();
    }
}

} // namespace

int Graphics::QualityLevel() {
    return s_qualityLevel;
}

void Graphics::SetQualityLevel(int level) {
    s_qualityLevel = std::clamp(level, 0, static_cast<int>(QUALITY_LEVELS.size()) - 1);
}

void Graphics::DrawMeshInstanced(Mesh& mesh, std::size_t subMesh, const Material& material,
                                 std::span<const Mat4> matrices, const PropertyBlock& properties, bool castsShadows) {
    // Checked before the loop, so a refused call queues nothing.
    if (matrices.size() > MAX_INSTANCES) {
        throw std::length_error("An instanced draw takes at most 1023 matrices");
    }
    const Ref<Mesh> handle = &mesh;
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        MeshInstance instance = DrawList::Style(material, properties, i);
        instance.matrix = matrices[i];
        // The queue grows with each copy, so each gets its own number, counted down from the top
        // of the range. The same order of calls gives the same ids in the next frame.
        instance.outlineId = DrawList::OutlineId(~s_instanced.size());
        s_instanced.push_back({handle, subMesh, instance, castsShadows});
    }
}

std::size_t Graphics::InstanceCount() {
    return s_instanced.size();
}

void Graphics::Draw() {
    Gpu::Open();
    // At 720 lines, 720 * 3 equals 1080 * 2 and files are halved once; at 721 they are not.
    Texture::SetFileHalvings(s_qualityLevel < 2 && Window::Size().y * 3 <= PICTURE_LINES * 2 ? 1 : 0);
    OnDrawTextures.Raise();
    // Handlers of OnDrawTextures may have bound targets of their own, so the screen is bound only
    // after them.
    RenderTarget::BindScreen();
    RenderTarget::Clear(BLANK_PAGE);
    if (const Ref<Camera> camera = Camera::Current()) {
        DrawScene(*camera);
    }
    OnDrawOverlay.Raise();
}

std::unique_ptr<Texture> Graphics::Capture() {
    // A guard, so that waiting for files is switched off again even if Draw throws.
    struct WholePictures {
        WholePictures() { Texture::SetWaitsForFiles(true); }
        WholePictures(const WholePictures&) = delete;
        ~WholePictures() { Texture::SetWaitsForFiles(false); }
    };
    {
        const WholePictures whole;
        Draw();
    }
    auto picture = std::make_unique<Texture>(Window::Size());
    const std::span<std::uint8_t> pixels = picture->EditPixels();
    std::ranges::copy(RenderTarget::ReadScreen(), pixels.begin());
    // Every fourth byte is an alpha. It is set to opaque, whatever drawing left in the back
    // buffer.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = UINT8_MAX;
    }
    return picture;
}

void InstallRendering() {
    Assets::RegisterFileType<Texture>(".png");
    Types::Register<VectorImage, Mesh, Material, Camera, MeshRenderer, MeshFilter, SpriteRenderer, LineRenderer,
                    DecalProjector, ParticleSystem, TextRenderer>();
    ReadAhead::AddPreparer<Mesh>(&PrepareMesh);
    Frame::On(Phase::Input) += [] { s_instanced.clear(); };
    Frame::On(Phase::Draw) += &DrawAndPresent;
}

void StopRendering() {
    s_pipeline.reset();
    Gpu::Close();
}

} // namespace Tovemark::Engine
