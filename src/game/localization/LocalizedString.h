#pragma once

#include "game/localization/LocalizationManager.h"

namespace Tovemark::Games::Localization {

/// Names a value that differs between languages; every read asks for the current locale's.
/// Authored as the bare key, which is then in the table "UI", or as [key, table name].
template <class T> class LocalizedValue {
public:
    LocalizedValue() = default;
    LocalizedValue(std::string key, std::string tableName) : m_Key(std::move(key)), m_TableName(std::move(tableName)) {}

    void Read(const DataNode& node, ReadContext&) {
        const bool isPair = node.IsList() && node.Items().size() == 2;
        m_Key = node.IsNull() ? "" : (isPair ? node.Items()[0] : node).Text();
        m_TableName = isPair ? node.Items()[1].Text() : "UI";
    }

    /// False for a reference that names nothing.
    bool IsSet() const { return !m_Key.empty(); }
    const std::string& Key() const { return m_Key; }
    const std::string& TableName() const { return m_TableName; }
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_Key, m_TableName); }

    Localized<T> Value() const { return Resolve(FormatArg()); }
    bool HasParams() const { return LocalizationManager::HasParams<T>(m_TableName, m_Key); }
    auto LocaleEntry() const { return LocalizationManager::GetLocale<T>(m_TableName, m_Key); }

    Localized<T> Resolve(const FormatArg& args0, const FormatArg& args1 = {}, const FormatArg& args2 = {}) const {
        return LocalizationManager::GetLocalizedValue<T>(m_TableName, m_Key, args0, args1, args2);
    }
    Localized<T> Resolve(const LocaleArgs& args) const { return Resolve(args[0], args[1], args[2]); }

    bool operator==(const LocalizedValue&) const = default;

private:
    std::string m_Key;
    std::string m_TableName;
};

class LocalizedString : public LocalizedValue<std::string> {
public:
    /// By table name and key, where each was first written.
    using AuthoredKeys = std::map<std::pair<std::string, std::string>, DataNode>;

    using LocalizedValue::LocalizedValue;

    void Read(const DataNode& node, ReadContext& context) {
        LocalizedValue::Read(node, context);
        if (IsSet()) {
            s_authored.try_emplace({TableName(), Key()}, node);
        }
    }

    /// Every text that the content loaded so far refers to, for the content check.
    static const AuthoredKeys& Authored() { return s_authored; }

    std::string ToString(const FormatArg& args0 = {}, const FormatArg& args1 = {}, const FormatArg& args2 = {}) const {
        return Resolve(args0, args1, args2);
    }
    operator std::string() const { return Value(); }

private:
    static inline AuthoredKeys s_authored;
};

} // namespace Tovemark::Games::Localization
