#pragma once

#include "game/localization/LocaleCollection.h"

namespace Tovemark::Games::Localization {

/// The languages on offer and the collections of their tables. The first of each is the default.
class LocaleSettings : public Asset {
public:
    static constexpr std::string_view ADDRESS = "Assets/Data/Localization/Localization Settings.asset";

    static void Describe(Type<LocaleSettings>& type) {
        type.Base<Asset>()
            .Field("m_Locales", &LocaleSettings::m_Locales)
            .Field("m_Collections", &LocaleSettings::m_Collections)
            .Field("m_ClientId", &LocaleSettings::m_ClientId)
            .Field("m_ClientSecret", &LocaleSettings::m_ClientSecret);
    }

    const std::vector<Ref<Locale>>& Locales() const { return m_Locales; }
    const std::vector<Ref<LocaleCollection>>& Collections() const { return m_Collections; }
    Ref<Locale> DefaultLocale() const { return m_Locales.empty() ? nullptr : m_Locales.front(); }
    Ref<LocaleCollection> DefaultCollection() const { return m_Collections.empty() ? nullptr : m_Collections.front(); }

    /// An import tool's credentials. This asset ships, so the content check refuses it unless both are empty.
    const std::string& ClientId() const { return m_ClientId; }
    const std::string& ClientSecret() const { return m_ClientSecret; }

    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_Locales, m_Collections, m_ClientId, m_ClientSecret);
    }

private:
    std::vector<Ref<Locale>> m_Locales;
    std::vector<Ref<LocaleCollection>> m_Collections;
    std::string m_ClientId;
    std::string m_ClientSecret;
};

} // namespace Tovemark::Games::Localization
