#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Format.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Localization {

/// One keyed value of a locale's table.
template <class T> class LocaleEntry {
public:
    LocaleEntry() = default;
    LocaleEntry(std::string key, T value) : m_Key(std::move(key)), m_Value(std::move(value)) {}
    virtual ~LocaleEntry() = default;

    const std::string& Key() const { return m_Key; }
    const T& Value() const { return m_Value; }
    void SetValue(T value) { m_Value = std::move(value); }

    virtual const T& Resolve(const FormatArg&, const FormatArg& = {}, const FormatArg& = {}) const { return m_Value; }

    /// An asset that it names is counted as that asset's own.
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_Key, m_Value); }

protected:
    std::string m_Key;
    T m_Value{};
};

/// A font, sprite or other asset that differs between languages.
class LocaleAsset : public LocaleEntry<Ref<Asset>> {
public:
    using LocaleEntry::LocaleEntry;

    static void Describe(Type<LocaleAsset>& type) {
        type.Field("m_Key", &LocaleAsset::m_Key).Field("m_Value", &LocaleAsset::m_Value);
    }
};

} // namespace Tovemark::Games::Localization
