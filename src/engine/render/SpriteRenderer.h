#pragma once

#include "engine/render/Renderer.h"

namespace Tovemark::Engine {

/// Draws a sprite about its object's origin, in the plane of x and y, to be seen looking along z.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    float Alpha() const { return m_tint.a; }
    void SetAlpha(float alpha) { m_tint.a = alpha; }

    void Submit(DrawList& list) override;

private:
    Ref<Sprite> m_sprite;
    Color m_tint = Color::White();
    /// The width follows from the sprite's proportions.
    float m_height = 1;
    bool m_facesCamera = false;
    /// Places it over the picture instead: the window's height is 2 units and its centre the origin.
    bool m_onScreen = false;
    /// On the screen, stretches it to the window's proportions.
    bool m_fillsWidth = false;
};

} // namespace Tovemark::Engine
