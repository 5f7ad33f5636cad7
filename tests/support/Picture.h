/*
 * Captures the screen once, on construction, and reads or compares the stored pixels afterwards.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Tovemark::Engine {

/// A screenshot to take colours from.
class Picture {
public:
    /// From the bottom left.
    Vec3 At(Int2 pixel) const {
        // Four bytes per pixel, row by row: at width 100, pixel (3, 2) starts at 4 * (2 * 100 + 3)
        // = 812.
        const auto rgba = m_texture->Pixels().subspan(std::size_t{4} * (pixel.y * m_texture->Size().x + pixel.x));
        return Vec3(rgba[0], rgba[1], rgba[2]) / 255.f;
    }
    // Projects with the camera current at this call, not at capture.
    Vec3 AtPoint(Vec3 world) const { return At(Int2(Camera::Current()->WorldToScreenPoint(world))); }

    bool operator==(const Picture& other) const {
        return std::ranges::equal(m_texture->Pixels(), other.m_texture->Pixels());
    }

private:
    std::unique_ptr<Texture> m_texture = Graphics::Capture();
};

} // namespace Tovemark::Engine
