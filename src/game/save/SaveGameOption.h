#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

#include <array>
#include <atomic>

namespace Tovemark::Games::Brantlow::ORM {

class LevelData;
class SettingsData;
class StatsData;

/// A set of save documents. The name of a single member is that document's storage key.
NAMED_FLAGS(SaveGameOption, int, None = 0, Levels = 1, Stats = 2, Settings = 4, All = 7);

class SaveGameOptionHelper {
public:
    static constexpr std::array Values{SaveGameOption::Levels, SaveGameOption::Stats, SaveGameOption::Settings};
    static constexpr std::array<std::string_view, 3> StringValues{"Levels", "Stats", "Settings"};
    static constexpr const auto& Keys = StringValues;

    static constexpr bool Has(SaveGameOption a, SaveGameOption b) { return HasFlag(a, b); }

    template <class Record> static constexpr SaveGameOption ToSaveGameOption() {
        return std::is_same_v<Record, LevelData>      ? SaveGameOption::Levels
               : std::is_same_v<Record, StatsData>    ? SaveGameOption::Stats
               : std::is_same_v<Record, SettingsData> ? SaveGameOption::Settings
                                                      : SaveGameOption::None;
    }
};

/// A set of documents that any thread may change.
class AtomicSaveGameOption {
public:
    SaveGameOption Get() const { return SaveGameOption(m_bits.load()); }
    void Add(SaveGameOption options) { m_bits |= int(options); }
    /// Empties the set and gives what it held.
    SaveGameOption Take() { return SaveGameOption(m_bits.exchange(0)); }

private:
    std::atomic<int> m_bits = 0;
};

} // namespace Tovemark::Games::Brantlow::ORM
