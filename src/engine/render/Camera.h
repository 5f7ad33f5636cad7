#pragma once

#include "engine/render/EdgeEffect.h"
#include "engine/scene/Component.h"

namespace Tovemark::Engine {

/// A view of the scene that fills the window, and its lens. Screen points are pixels from the bottom left, with z the
/// distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The active camera whose object is tagged "MainCamera", if there is one.
    static Ref<Camera> Main();
    /// The one that is drawn: the latest to have been activated.
    static Ref<Camera> Current();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

    Mat4 ViewProjection() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    Color SkyColor() const { return m_skyColor; }
    /// The sky's colour at the horizon, into which far things fade.
    Color HazeColor() const { return m_hazeColor; }
    /// Where the haze begins, and where it would hide everything.
    Vec2 HazeRange() const { return m_hazeRange; }
    void SetSky(Color sky, Color haze) {
        m_skyColor = sky;
        m_hazeColor = haze;
    }
    const EdgeEffect& Edges() const { return m_edges; }

private:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Half the width and height of the view at distance 1.
    Vec2 Spread() const;

    float m_fieldOfView = 40;
    Color m_skyColor{0.62f, 0.83f, 0.91f, 1};
    Color m_hazeColor{0.95f, 0.95f, 0.92f, 1};
    Vec2 m_hazeRange{45, 330};
    EdgeEffect m_edges;
};

/// The vertical field of view, in degrees, that shows as much across on a screen of `aspect` (width over height) as
/// `fieldOfView` does on one of `referenceAspect`.
float FieldOfViewOfEqualWidth(float fieldOfView, float referenceAspect, float aspect);

} // namespace Tovemark::Engine
