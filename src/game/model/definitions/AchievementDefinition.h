#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// An achievement: the id by which the game knows it, and the names by which the platforms do.
class AchievementDefinition : public Asset {
public:
    static void Describe(Type<AchievementDefinition>& type);

    int Id() const { return m_Id; }
    const std::string& SteamKey() const { return m_SteamKey; }
    const std::string& PlayStoreKey() const { return m_PlayStoreKey; }
    const std::string& GameCenterKey() const { return m_GameCenterKey; }
    /// Its name at the games service in use.
    const std::string& Key() const { return m_PlayStoreKey; }
    bool Exists() const { return !Key().empty(); }
    /// This games service keeps progress under the achievement's own key.
    std::string ScalarKey() const { return {}; }

    /// Whether it is earned bit by bit, from StartValue to EndValue.
    bool IsScalar() const { return m_isScalar; }
    float StartValue() const { return m_startValue; }
    float EndValue() const { return m_endValue; }
    bool ScalarTypeIsInt() const { return m_scalarTypeIsInt; }
    bool ScalarTypeIsFloat() const { return !m_scalarTypeIsInt; }
    /// Not clamped for a scalar achievement.
    float ConvertToPercentage(float value) const;

    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_SteamKey, m_PlayStoreKey, m_GameCenterKey, m_XboxKey, m_TrophyID,
                        m_scalarSteamKey);
    }

private:
    int m_Id = 0;
    std::string m_SteamKey;
    std::string m_PlayStoreKey;
    std::string m_GameCenterKey;
    std::string m_XboxKey;
    std::string m_TrophyID;
    bool m_isScalar = false;
    std::string m_scalarSteamKey;
    float m_startValue = 0;
    float m_endValue = 100;
    bool m_scalarTypeIsInt = false;
};

} // namespace Tovemark::Games::Brantlow::ORM
