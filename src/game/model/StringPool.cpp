/*
 * Numbers texts and uses the numbers in compact keys for a cache of formatted results. A format
 * call gets its ids, looks up the key and builds the text only on a miss. Id 0 means there is no
 * usable key, and then the text is built each time and interned by its content instead.
 */
#include "game/model/StringPool.h"

#include "engine/core/Log.h"

#include <set>

namespace Tovemark::Games::Brantlow::ORM {
namespace {

constexpr std::size_t MAX_SID = 65'534;

std::map<std::string, int, std::less<>> s_SID;

/// Keeps a text that has no key to be found by.
const std::string& Intern(std::string text) {
    static std::set<std::string> texts;
    return *texts.insert(std::move(text)).first;
}

} // namespace

int StringPool::GetSID(std::string_view text) {
    if (const auto known = s_SID.find(text); known != s_SID.end()) {
        return known->second;
    }
    const bool isFull = s_SID.size() >= MAX_SID;
    if (isFull) {
        Log::Warning("StringPool SID limit reached (65'535 unique strings).");
    }
    // The size is read before the insertion, so the first text gets 1. A text that came too late
    // is stored with 0, and so warns only once.
    return s_SID.emplace(text, isFull ? 0 : s_SID.size() + 1).first->second;
}

const std::string& StringPool::GetLevelLabel(int level, bool isSecret, bool isBonus) {
    if (isSecret) {
        return Format(isBonus ? "{0:00}-S-B" : "{0:00}-S", level);
    }
    return Format(isBonus ? "{0:00}-B" : "{0:00}", level);
}

const std::string& StringPool::Format(std::string_view format, std::string_view text) {
    if (text.empty()) {
        return Intern(std::string(format));
    }
    const int formatId = GetSID(format);
    const int textId = GetSID(text);
    // Store looks only at the format's id, so a text without an id has to zero that as well, or
    // all such texts would share one entry. The string type keeps text id 7 apart from the integer
    // 7.
    const Key key{typeid(std::string), textId == 0 ? 0 : formatId, {textId}};
    const std::string* cached = Find(key);
    return cached ? *cached : Store(key, Engine::Format(format, text));
}

const std::string* StringPool::Find(const Key& key) {
    const auto found = s_formatCache.find(key);
    return found == s_formatCache.end() ? nullptr : &found->second;
}

const std::string& StringPool::Store(const Key& key, std::string text) {
    const bool hasId = std::get<int>(key) != 0;
    return hasId ? s_formatCache[key] = std::move(text) : Intern(std::move(text));
}

} // namespace Tovemark::Games::Brantlow::ORM
