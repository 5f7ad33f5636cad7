#pragma once

#include "engine/core/Format.h"
#include "game/Prelude.h"

#include <typeindex>

namespace Tovemark::Games::Brantlow::ORM {

/// Builds each formatted text once, for texts that are asked for every frame. They stay for the rest of the run.
/// Main thread.
class StringPool {
public:
    /// A number for each text, from 1 in order of first sight; 0 once the numbers have run out.
    static int GetSID(std::string_view text);
    static int GetSID(std::string_view s1, std::string_view s2) { return GetSID(s1) << 16 | GetSID(s2); }

    /// "07", "02-B", "00-S".
    static const std::string& GetLevelLabel(int level, bool isSecret, bool isBonus);

    /// With an empty text, the format itself.
    static const std::string& Format(std::string_view format, std::string_view text);

    /// For up to three characters, integers and enumeration members.
    template <class... Args>
        requires(sizeof...(Args) <= 3 && ((std::integral<Args> || NamedEnum<Args>)&&...))
    static const std::string& Format(std::string_view format, Args... args) {
        const Key key{typeid(void(Args...)), GetSID(format), {static_cast<std::int64_t>(args)...}};
        const std::string* cached = Find(key);
        return cached ? *cached : Store(key, Engine::Format(format, args...));
    }

private:
    /// The arguments' types, the format's id and the arguments' values.
    using Key = std::tuple<std::type_index, int, std::array<std::int64_t, 3>>;

    static const std::string* Find(const Key& key);
    static const std::string& Store(const Key& key, std::string text);

    static inline std::map<Key, std::string> s_formatCache;
};

} // namespace Tovemark::Games::Brantlow::ORM
