#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gpu/Shader.h"

namespace Tovemark::Engine {

/// Lays decals and quads over the inked picture in the window. Both read the solids' depth from a texture.
class PicturePass {
public:
    PicturePass();

    void Draw(const DrawList& list, const GpuTexture& depth);

private:
    struct QuadVertex {
        Vec4 clip;
        Vec2 uv;
        Vec4 color;
    };

    void DrawDecals(const DrawList& list, const GpuTexture& depth);
    void UploadQuads(const DrawList& list);
    void DrawQuads(const DrawList& list, const GpuTexture& depth);

    Shader m_decalShader;
    Shader m_quadShader;
    Mesh m_cube;
    Geometry m_quads{{Attribute::Float4, Attribute::Float2, Attribute::Float4}};
    std::vector<QuadVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace Tovemark::Engine
