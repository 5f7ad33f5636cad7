#pragma once

#include "engine/core/Math.h"

#include <span>

namespace Tovemark::Engine {

enum class PixelFormat { Rgba8, R8, DepthStencil };
enum class TextureFilter { Point, Bilinear, Mipmapped };

/// An image in the driver's memory, clamped at its edges. Row 0 lies at v = 0.
class GpuTexture {
public:
    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Sheets leave room between their sprites for this many halvings.
    static constexpr int DEEPEST_MIP = 3;
    struct MipLevel {
        Int2 size;
        const void* pixels;
    };

    /// Without pixels the content is undefined. The driver makes the mipmaps.
    void Upload(Int2 size, PixelFormat format, TextureFilter filter, const void* pixels = nullptr);
    /// A mipmapped RGBA picture with its levels, finest first.
    void Upload(std::span<const MipLevel> levels);
    void Bind(int unit) const;
    Int2 Size() const { return m_size; }

private:
    friend class RenderTarget;

    void Allocate(Int2 size, PixelFormat format, const void* pixels);
    void SetFilter(int nearby, int deepestMip);

    unsigned m_id = 0;
    Int2 m_size{0};
};

} // namespace Tovemark::Engine
