#pragma once

#include "engine/render/Camera.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// The sky of a world's setting, which the game scene's cameras take on while that setting is shown.
class Sky : public SuperBehaviour {
public:
    static void Describe(Type<Sky>& type) {
        type.Field("skyColor", &Sky::m_skyColor).Field("hazeColor", &Sky::m_hazeColor);
    }

    void PaintOn(Camera& camera) const { camera.SetSky(m_skyColor, m_hazeColor); }

private:
    Color m_skyColor;
    Color m_hazeColor;
};

} // namespace Tovemark::Games::Brantlow::Game
