/*
 * Maps a point of a sprite to its sheet, turning y over because areas count from the top and
 * texture coordinates from the bottom.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace Tovemark::Engine {

Vec2 Sprite::Uv(Vec2 fraction) const {
    const Vec2 fromTop = (m_area.Min() + fraction * Size()) / Vec2(m_sheet->Size());
    return {fromTop.x, 1 - fromTop.y};
}

} // namespace Tovemark::Engine
