#pragma once

#include "engine/render/Texture.h"

namespace Tovemark::App {

using namespace Engine;

/// A square picture of something on a transparent ground, with premultiplied colour and row 0 at the bottom.
class Cutout {
public:
    /// From the middle of two pictures of one thing, on black and on white: where they differ it is see-through.
    Cutout(const Texture& onBlack, const Texture& onWhite, int size);

    /// The box around what is there, from -1 to 1 each way; none when there is nothing.
    std::optional<Rect> Extent() const;

    /// Lays a rim of that colour around it, like the edge of a sticker.
    void AddRim(int width, Color color);
    /// Shades its whole shape in with a pencil.
    void ShadeIn(Color dark, Color light);
    void CopyTo(Texture& sheet, Int2 corner) const;

private:
    Vec4& At(int x, int y) { return m_pixels[y * m_size + x]; }
    const Vec4& At(int x, int y) const { return m_pixels[y * m_size + x]; }
    bool IsSolid(int x, int y) const { return x >= 0 && y >= 0 && x < m_size && y < m_size && At(x, y).a > 0.5f; }

    int m_size;
    std::vector<Vec4> m_pixels;
};

} // namespace Tovemark::App
