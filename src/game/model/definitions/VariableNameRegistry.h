#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// How a level variable feeds its saved total: by its increments, or by its highest value.
NAMED_ENUM(TotalType, int, Cumulative, Maximum);

/// The level variables that have a saved total.
class VariableNameRegistry : public Asset {
public:
    struct VariableNameEntry {
        static void Describe(Type<VariableNameEntry>& type) {
            type.Field("Name", &VariableNameEntry::Name).Field("TotalType", &VariableNameEntry::TotalType);
        }

        std::size_t HeapBytes() const { return Engine::HeapBytes(Name); }

        /// "CANS_HIT" gives "Cans Hit".
        std::string DisplayName() const {
            std::vector<std::string> words = Split(ToLower(Name), '_');
            for (std::string& word : words) {
                word.replace(0, 1, ToUpper(word.substr(0, 1)));
            }
            return Join(words, " ");
        }

        std::string Name;
        ORM::TotalType TotalType = ORM::TotalType::Cumulative;
    };

    static void Describe(Type<VariableNameRegistry>& type) {
        type.Base<Asset>().Field("m_variableNames", &VariableNameRegistry::m_variableNames);
    }

    const std::vector<VariableNameEntry>& Variables() const { return m_variableNames; }
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_variableNames); }

private:
    std::vector<VariableNameEntry> m_variableNames;
};

} // namespace Tovemark::Games::Brantlow::ORM
