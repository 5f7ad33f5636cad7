#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Config.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Analytics {

/// What ties uploads together: a stored random id for each event type, the user's id, or nothing.
NAMED_ENUM(AnalyticsMode, int, Pseudonymous, Identifiable, Anonymous);
/// When uploads start, besides at a save: every ten minutes, never, or with each event.
NAMED_ENUM(AnalyticsUpdateMode, int, Scheduled, Manual, Immediate);

class AnalyticsSettings : public Asset {
public:
    static void Describe(Type<AnalyticsSettings>& type) {
        type.Base<Asset>()
            .Field("m_analyticsServiceUrl", &AnalyticsSettings::m_analyticsServiceUrl)
            .Field("m_idGame", &AnalyticsSettings::m_idGame)
            .Field("m_mode", &AnalyticsSettings::m_mode)
            .Field("m_updateMode", &AnalyticsSettings::m_updateMode)
            .Field("m_enableInEditor", &AnalyticsSettings::m_enableInEditor)
            .Field("m_abTestEnabled", &AnalyticsSettings::m_abTestEnabled)
            .Field("m_abTestName", &AnalyticsSettings::m_abTestName)
            .Field("m_abTestSplits", &AnalyticsSettings::m_abTestSplits);
    }

    static const std::string& DefaultServiceUrl() { return Config::Get("analytics.endpoint"); }

    /// Groups are posted here, and deletions are sent below it. Empty when there is no service.
    const std::string& AnalyticsServiceUrl() const {
        return m_analyticsServiceUrl ? *m_analyticsServiceUrl : DefaultServiceUrl();
    }
    int IdGame() const { return m_idGame; }
    AnalyticsMode Mode() const { return m_mode; }
    AnalyticsUpdateMode UpdateMode() const { return m_updateMode; }
    bool EnableInEditor() const { return m_enableInEditor; }
    bool ABTestEnabled() const { return m_abTestEnabled; }
    const std::string& ABTestName() const { return m_abTestName; }
    /// The weights of groups A, B and so on.
    const std::vector<float>& ABTestSplits() const { return m_abTestSplits; }

    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_analyticsServiceUrl, m_abTestName, m_abTestSplits);
    }

private:
    std::optional<std::string> m_analyticsServiceUrl;
    int m_idGame = 0;
    AnalyticsMode m_mode = AnalyticsMode::Pseudonymous;
    AnalyticsUpdateMode m_updateMode = AnalyticsUpdateMode::Scheduled;
    bool m_enableInEditor = false;
    bool m_abTestEnabled = false;
    std::string m_abTestName;
    std::vector<float> m_abTestSplits{50, 50};
};

} // namespace Tovemark::Games::Analytics
