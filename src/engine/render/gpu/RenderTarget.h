#pragma once

#include "engine/render/gpu/GpuTexture.h"

#include <deque>

namespace Tovemark::Engine {

/// Textures that can be drawn into: one for each colour output of the shader and, if listed, depth with stencil.
class RenderTarget {
public:
    explicit RenderTarget(std::vector<PixelFormat> formats = {PixelFormat::Rgba8, PixelFormat::DepthStencil});
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Directs drawing here, at that size. A change of size loses the content.
    void Bind(Int2 size);
    /// Directs drawing to the window, which has a stencil.
    static void BindScreen();

    /// Fills a colour output of the bound target; the first also resets depth and stencil. It resets the draw state.
    static void Clear(Color color, int output = 0);
    /// The window's pixels as RGBA, from the bottom row up.
    static std::vector<std::uint8_t> ReadScreen();

    /// In the order of the formats.
    const GpuTexture& Output(std::size_t index = 0) const { return m_outputs.at(index); }

private:
    void Allocate(Int2 size);

    std::vector<PixelFormat> m_formats;
    std::deque<GpuTexture> m_outputs;
    unsigned m_id = 0;
};

} // namespace Tovemark::Engine
