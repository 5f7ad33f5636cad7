#pragma once

#include "engine/assets/Asset.h"

namespace Tovemark::Engine {

class Texture;

/// A named rectangle of a sheet, which owns it.
class Sprite : public Asset {
public:
    Sprite(Texture& sheet, Rect area, Vec4 border = Vec4(0)) : m_sheet(&sheet), m_area(area), m_border(border) {}

    Texture& Sheet() const { return *m_sheet; }
    /// In pixels, from the top left of the sheet.
    Rect Area() const { return m_area; }
    Vec2 Size() const { return m_area.Size(); }
    /// The left, top, right and bottom margins that keep their size when it is stretched, in pixels.
    Vec4 Border() const { return m_border; }

    /// The texture coordinate of a point, given from (0, 0) at the sprite's top left to (1, 1) at its bottom right.
    Vec2 Uv(Vec2 fraction) const;

    /// Its own rectangle: the pixels are its sheet's.
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this)); }

private:
    Texture* m_sheet;
    Rect m_area;
    Vec4 m_border;
};

} // namespace Tovemark::Engine
