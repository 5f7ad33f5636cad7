/*
 * Keeps the preferences in one ordered map that is filled from a JSON file on first use. Reads and
 * changes work on that map, and a flag records whether it differs from the disk. Flushing writes
 * the whole map, not single keys.
 */
#include "engine/os/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/os/Application.h"
#include "engine/os/Files.h"

namespace Tovemark::Engine {
namespace {

using Values = OrderedMap<std::string, std::string>;

bool s_dirty = false;

std::filesystem::path FilePath() {
    return Application::Info().persistentDataPath / "Preferences.json";
}

Values Load() {
    Values values;
    try {
        if (std::filesystem::exists(FilePath())) {
            const Json stored = Json::Parse(Files::Read(FilePath()));
            for (const auto& [key, value] : stored.AsObject()) {
                values.Set(key, value.AsString());
            }
        }
    } catch (const std::exception& error) {
        // Values set before the error stay in the map; after a failed parse it is empty.
        Log::Warning("The preferences could not be read: {0}", error.what());
    }
    return values;
}

Values& Stored() {
    // Loading waits for the first call, since the path comes from Application::Info.
    static Values values = Load();
    return values;
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return Stored().Contains(key);
}

std::string Preferences::Get(std::string_view key, std::string_view fallback) {
    const std::string* value = Stored().Find(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(const std::string& key, std::string value) {
    Stored().Set(key, std::move(value));
    s_dirty = true;
}

void Preferences::Delete(std::string_view key) {
    // The |= keeps the mark of an earlier change when this key was not there to remove.
    s_dirty |= Stored().Remove(key);
}

bool Preferences::Flush() {
    try {
        if (s_dirty) {
            Files::WriteAtomically(FilePath(), Json::Object({Stored().begin(), Stored().end()}).Dump());
            // Reached only when the write did not throw, so a failed flush is tried again next
            // time.
            s_dirty = false;
        }
    } catch (const std::exception& error) {
        Log::Error("The preferences could not be written: {0}", error.what());
    }
    return !s_dirty;
}

} // namespace Tovemark::Engine
