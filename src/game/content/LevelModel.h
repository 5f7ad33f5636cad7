#pragma once

#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The root of a level's template. It knows where close-ups can be taken from, and colours the ground to suit.
class LevelModel : public SuperBehaviour {
public:
    static constexpr Color DEFAULT_GROUND_COLOR{243.f / 255, 242.f / 255, 235.f / 255, 1};

    static void Describe(Type<LevelModel>& type);

    const std::vector<Ref<Transform>>& OverlayCameraTransforms() const { return m_OverlayCameraTransforms; }
    Color InitialGroundColor() const { return m_UseSpecialGroundColor ? m_SpecialGroundColor : DEFAULT_GROUND_COLOR; }

private:
    void OnFirstFrame() override { StartRoutine(ApplyGroundColor()); }
    Routine ApplyGroundColor();

    std::vector<Ref<Transform>> m_OverlayCameraTransforms;
    float m_GroundColorChangeDuration = 0.5f;
    float m_GroundColorChangeDelay = 0.8f;
    bool m_UseSpecialGroundColor = false;
    Color m_SpecialGroundColor{0.1226415f, 0.1226415f, 0.1226415f, 1};
};

} // namespace Tovemark::Games::Brantlow::ORM
