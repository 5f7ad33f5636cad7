#pragma once

#include "engine/render/LineRenderer.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game::Effects {

/// Keeps the line on its object stretched between two transforms: a rope or a guide.
class LineController : public SuperBehaviour {
public:
    static void Describe(Type<LineController>& type) {
        type.Field("m_startPoint", &LineController::m_startPoint).Field("m_endPoint", &LineController::m_endPoint);
    }

private:
    void OnCreate() override { m_lineRenderer = GetComponent<LineRenderer>(); }

    void OnFrame() override {
        if (m_lineRenderer && m_startPoint && m_endPoint) {
            m_lineRenderer->SetPositions(std::array{m_startPoint->Position(), m_endPoint->Position()});
        }
    }

    Ref<LineRenderer> m_lineRenderer;
    Ref<Transform> m_startPoint;
    Ref<Transform> m_endPoint;
};

} // namespace Tovemark::Games::Brantlow::Game::Effects
