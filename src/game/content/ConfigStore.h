/*
 * Builds a map by name from the registry asset on the first call of Variables and keeps it from
 * then on.
 */
#pragma once

#include "game/foundation/SingletonBehaviour.h"
#include "game/model/definitions/VariableNameRegistry.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Indexes the variable registry by name.
class ConfigStore : public SingletonBehaviour<ConfigStore> {
public:
    using VariableMap = OrderedMap<std::string, ORM::VariableNameRegistry::VariableNameEntry>;

    static void Describe(Type<ConfigStore>& type) {
        type.Field("m_VariableNameRegistry", &ConfigStore::m_VariableNameRegistry);
    }

    Ref<ORM::VariableNameRegistry> VariableNameRegistry() const { return m_VariableNameRegistry; }
    /// Of two entries with one name the first counts.
    const VariableMap& Variables() {
        // An empty map stands for one not yet built, so without a registry or named entries each
        // call looks again. Once it holds anything it is not rebuilt, and names added to the
        // registry later are not found.
        if (m_variableNameLookup.empty() && m_VariableNameRegistry) {
            for (const auto& entry : m_VariableNameRegistry->Variables()) {
                if (!entry.Name.empty() && !m_variableNameLookup.Contains(entry.Name)) {
                    m_variableNameLookup.Set(entry.Name, entry);
                }
            }
        }
        return m_variableNameLookup;
    }

private:
    VariableMap m_variableNameLookup;
    Ref<ORM::VariableNameRegistry> m_VariableNameRegistry;
};

} // namespace Tovemark::Games::Brantlow::ORM
