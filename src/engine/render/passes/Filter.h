#pragma once

#include "engine/render/gpu/Geometry.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/Shader.h"

namespace Tovemark::Engine {

/// Makes a one-channel picture out of another. Its fragment shader gets `source`, `uv` and `reach`.
/// The result has four channels all the same: a software driver reads those on its fast path, and one channel on a
/// slow one.
class Filter {
public:
    explicit Filter(const std::string& fragmentSource);

    void Apply(const GpuTexture& source, Int2 size, Vec2 reach);
    const GpuTexture& Result() const { return m_target.Output(); }

private:
    Shader m_shader;
    Geometry m_triangle{{Attribute::Float2}};
    RenderTarget m_target{{PixelFormat::Rgba8}};
};

} // namespace Tovemark::Engine
