/*
 * Lists the fields of an achievement for the type system and turns a progress value into a
 * percentage.
 */
#include "game/model/definitions/AchievementDefinition.h"

namespace Tovemark::Games::Brantlow::ORM {

void AchievementDefinition::Describe(Type<AchievementDefinition>& type) {
    type.Base<Asset>()
        .Field("m_Id", &AchievementDefinition::m_Id)
        .Field("m_SteamKey", &AchievementDefinition::m_SteamKey)
        .Field("m_PlayStoreKey", &AchievementDefinition::m_PlayStoreKey)
        .Field("m_GameCenterKey", &AchievementDefinition::m_GameCenterKey)
        .Field("m_XboxKey", &AchievementDefinition::m_XboxKey)
        .Field("m_TrophyID", &AchievementDefinition::m_TrophyID)
        .Field("m_isScalar", &AchievementDefinition::m_isScalar)
        .Field("m_scalarSteamKey", &AchievementDefinition::m_scalarSteamKey)
        .Field("m_startValue", &AchievementDefinition::m_startValue)
        .Field("m_endValue", &AchievementDefinition::m_endValue)
        .Field("m_scalarTypeIsInt", &AchievementDefinition::m_scalarTypeIsInt);
}

// An achievement that isn't scalar takes the value as a percentage already and only limits it to 0
// to 100.
float AchievementDefinition::ConvertToPercentage(float value) const {
    if (!m_isScalar) {
        return std::clamp(value, 0.F, 100.F);
    }
    const float range = m_endValue - m_startValue;
    // From 20 to 70, a value of 45 gives 25 / 50 * 100 = 50, and 95 gives 150. An empty or
    // reversed range gives 0 instead of dividing by it.
    return range <= 0 ? 0 : (value - m_startValue) / range * 100;
}

} // namespace Tovemark::Games::Brantlow::ORM
