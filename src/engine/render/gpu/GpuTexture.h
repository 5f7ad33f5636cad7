#pragma once

#include "engine/core/Math.h"

namespace Tovemark::Engine {

enum class PixelFormat { Rgba8, R8, DepthStencil };
enum class TextureFilter { Point, Bilinear, Mipmapped };

/// An image in the driver's memory, clamped at its edges. Row 0 lies at v = 0.
class GpuTexture {
public:
    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Without pixels the content is undefined. A mipmapped picture already halved that many times has fewer halvings
    /// of its own.
    void Upload(Int2 size, PixelFormat format, TextureFilter filter, const void* pixels = nullptr, int halved = 0);
    void Bind(int unit) const;
    Int2 Size() const { return m_size; }

private:
    friend class RenderTarget;

    unsigned m_id = 0;
    Int2 m_size{0};
};

} // namespace Tovemark::Engine
