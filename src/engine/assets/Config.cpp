/*
 * Flattens trees of values into one process-wide map under dotted keys. Merge has to add a key
 * before Get or Set can use it, as both throw for an unknown one.
 */
#include "engine/assets/Config.h"

#include <map>

namespace Tovemark::Engine {
namespace {

std::map<std::string, std::string, std::less<>> s_values;

std::string& ValueOf(std::string_view key) {
    const auto found = s_values.find(key);
    if (found == s_values.end()) {
        throw std::out_of_range("config.yaml has no value '" + std::string(key) + "'");
    }
    return found->second;
}

void MergeUnder(const std::string& prefix, const DataNode& values) {
    for (const DataNode& entry : values.Entries()) {
        if (entry.IsMap()) {
            // For "chat" inside "links" the prefix becomes "links." and the key "links.chat". A
            // later merge overwrites equal keys and leaves the others.
            MergeUnder(prefix + entry.key + '.', entry);
        } else {
            s_values[prefix + entry.key] = entry.Text();
        }
    }
}

} // namespace

const std::string& Config::Get(std::string_view key) {
    return ValueOf(key);
}

void Config::Set(std::string_view key, std::string value) {
    ValueOf(key) = std::move(value);
}

void Config::Merge(const DataNode& values) {
    MergeUnder("", values);
}

} // namespace Tovemark::Engine
