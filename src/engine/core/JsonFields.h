#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <memory>
#include <optional>

// Maps a class to a JSON object. The class lists its members once, in the order they are written:
//
//     static void JsonFields(auto& self, auto visit) { visit("m_Id", self.m_Id); }
//
// Enumerations are integers and times are ISO 8601 texts. Reading keeps the default of a member that is absent or null,
// ignores unknown members and throws JsonError at a value of the wrong kind.
namespace Tovemark::Engine {

template <class T> Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIso8601();
    } else if constexpr (requires { *value; }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (requires { value.begin(); }) {
        Json::Array items;
        for (const auto& item : value) {
            items.push_back(ToJson(item));
        }
        return items;
    } else {
        Json::Members members;
        T::JsonFields(value, [&](const char* name, const auto& member) { members.emplace_back(name, ToJson(member)); });
        return Json::Object(std::move(members));
    }
}

template <class T> void ReadJson(T& value, const Json& json) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        value = json.AsInt64();
    } else if constexpr (std::is_enum_v<T> || std::same_as<T, int>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (std::same_as<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::same_as<T, DateTime>) {
        const std::optional<DateTime> time = DateTime::Parse(json.AsString());
        value = time ? *time : throw JsonError("'" + json.AsString() + "' is not a date and time.");
    } else if constexpr (requires { value.has_value(); }) {
        ReadJson(value.emplace(), json);
    } else if constexpr (requires { value.use_count(); }) {
        value = std::make_shared<typename T::element_type>();
        ReadJson(*value, json);
    } else if constexpr (requires { value.begin(); }) {
        value.clear();
        for (const Json& item : json.AsArray()) {
            ReadJson(value.emplace_back(), item);
        }
    } else {
        json.AsObject();
        T::JsonFields(value, [&](const char* name, auto& member) {
            if (const Json* found = json.Find(name); found && !found->IsNull()) {
                ReadJson(member, *found);
            }
        });
    }
}

/// Blank text gives none.
template <class T> std::shared_ptr<T> ParseJson(std::string_view text) {
    std::shared_ptr<T> value;
    if (text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        ReadJson(value, Json::Parse(text));
    }
    return value;
}

} // namespace Tovemark::Engine
