/*
 * Describes the level's authored fields and fades the ground to the level's colour after a delay.
 */
#include "game/content/LevelModel.h"

#include "game/content/GroundColorHelper.h"

namespace Tovemark::Games::Brantlow::ORM {

void LevelModel::Describe(Type<LevelModel>& type) {
    type.Field("m_OverlayCameraTransforms", &LevelModel::m_OverlayCameraTransforms)
        .Field("m_GroundColorChangeDuration", &LevelModel::m_GroundColorChangeDuration)
        .Field("m_GroundColorChangeDelay", &LevelModel::m_GroundColorChangeDelay)
        .Field("m_UseSpecialGroundColor", &LevelModel::m_UseSpecialGroundColor)
        .Field("m_SpecialGroundColor", &LevelModel::m_SpecialGroundColor);
}

Routine LevelModel::ApplyGroundColor() {
    // With the default values the fade begins 0.8 s after the routine starts and ends at 1.3 s.
    // The colour is read only after the wait.
    co_await Yield::WaitSeconds(m_GroundColorChangeDelay);
    GroundColorHelper::ChangeGroundColor(InitialGroundColor(), m_GroundColorChangeDuration, Ease::Linear);
}

} // namespace Tovemark::Games::Brantlow::ORM
