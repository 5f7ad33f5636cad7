#pragma once

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Tovemark::Engine {

/// Draws the frame. Main thread. A headless run draws, and raises these events, only for Capture.
class Graphics {
public:
    /// Before the scene: for drawing into render targets that the scene then shows.
    static inline Event<> OnDrawTextures;
    /// After the scene, with the window bound and its stencil at 0.
    static inline Event<> OnDrawOverlay;

    /// 0 to 2.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    static constexpr std::size_t MAX_INSTANCES = 1023;
    /// Adds copies of a mesh to this frame only. Each takes its own entry of the properties' arrays.
    static void DrawMeshInstanced(Mesh& mesh, std::size_t subMesh, const Material& material,
                                  std::span<const Mat4> matrices, const PropertyBlock& properties = {},
                                  bool castsShadows = true);
    /// How many such copies this frame has.
    static std::size_t InstanceCount();

    /// Draws the latest frame into the window's back buffer. Throws NoGraphicsError.
    static void Draw();
    /// Draws it, with every picture, and reads it back.
    static std::unique_ptr<Texture> Capture();
};

void InstallRendering();
/// Before the window closes.
void StopRendering();

} // namespace Tovemark::Engine
