/*
 * Draws a sprite as a single quad, centred on the object or placed on the screen. Submit asks the
 * sheet for its GPU copy, sizes the quad from the sprite's or window's proportions, and adds it to
 * the list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::m_sprite)
        .Field("color", &SpriteRenderer::m_tint)
        .Field("height", &SpriteRenderer::m_height)
        .Field("facesCamera", &SpriteRenderer::m_facesCamera)
        .Field("onScreen", &SpriteRenderer::m_onScreen)
        .Field("fillsWidth", &SpriteRenderer::m_fillsWidth);
}

void SpriteRenderer::Submit(DrawList& list) {
    // With a tint of zero alpha the sheet is not even asked for, so no decoding starts on its
    // account.
    const GpuTexture* sheet = m_sprite && m_tint.a > 0 ? m_sprite->Sheet().OnGpuWhenReady() : nullptr;
    if (!sheet) {
        return;
    }
    const Vec2 proportions = m_fillsWidth ? Vec2(Window::Size()) : m_sprite->Size();
    // Dividing by y makes the height 1 before scaling: a 200 by 100 sprite of height 3 gets half
    // extents of 3 and 1.5.
    const Vec2 half = proportions / proportions.y * m_height / 2.f;
    // Facing the camera replaces the object's own rotation with the viewer's, while its position
    // and scale still count.
    const Mat4 matrix = m_facesCamera ? ComposeMatrix(transform()->Position(), list.Viewer().transform()->Rotation(),
                                                      transform()->WorldScale())
                                      : transform()->LocalToWorld();
    // Uv counts from the top left, so the quad's lower left corner is (0, 1) and its upper right
    // (1, 0).
    list.Add(Quad{.texture = sheet,
                  .corners = Quad::CornersOf({-half.x, -half.y, 2 * half.x, 2 * half.y}, matrix),
                  .uvMin = m_sprite->Uv({0, 1}),
                  .uvMax = m_sprite->Uv({1, 0}),
                  .color = m_tint,
                  .onScreen = m_onScreen});
}

} // namespace Tovemark::Engine
