#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/passes/Filter.h"

namespace Tovemark::Engine {

/// Draws the meshes in two tones, with their shadows on the ground, and notes which region each pixel belongs to.
class SolidPass {
public:
    SolidPass();

    /// Shadows have a coarser picture of their own, whose blur makes them soft; at size 0 there are none.
    void Draw(const DrawList& list, Int2 size, Int2 shadowSize);

    /// Clear where there is sky.
    const GpuTexture& Colors() const { return m_target.Output(0); }
    /// Red and green number the region, blue is the strength of its ink, and alpha is 0 where it takes no outline.
    const GpuTexture& Regions() const { return m_target.Output(1); }
    const GpuTexture& Depth() const { return m_target.Output(2); }

private:
    void DrawShadows(const DrawList& list, Int2 size);

    RenderTarget m_target{{PixelFormat::Rgba8, PixelFormat::Rgba8, PixelFormat::DepthStencil}};
    /// Four channels, as for a Filter.
    RenderTarget m_shadows{{PixelFormat::Rgba8}};
    Shader m_shader;
    Shader m_shadowShader;
    Filter m_softShadows;
};

} // namespace Tovemark::Engine
