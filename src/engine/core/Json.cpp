/*
 * Reads, writes and queries JSON values. Parsing goes through nlohmann's ordered document, which
 * Convert copies recursively into this engine's own variant, so the library's types and exceptions
 * stay inside these functions. Writing walks the variant itself and borrows the library only to
 * quote texts. The typed getters end in Expect or in a range check, and both report failure as
 * JsonError.
 */
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace Tovemark::Engine {
namespace {

using Parsed = nlohmann::ordered_json;

// Convert calls itself for each level, so this also bounds how much stack a parsed text can use.
constexpr int MAX_DEPTH = 64;

Json Convert(const Parsed& value) {
    if (value.is_array()) {
        Json::Array items;
        for (const Parsed& item : value) {
            items.push_back(Convert(item));
        }
        return items;
    }
    if (value.is_object()) {
        Json::Members members;
        for (auto member = value.begin(); member != value.end(); ++member) {
            members.emplace_back(member.key(), Convert(member.value()));
        }
        return Json::Object(std::move(members));
    }
    if (value.is_number()) {
        // The library keeps integers above the signed range as unsigned. 9223372036854775808 is
        // one too many for 64 signed bits, so it becomes a double and loses exactness instead of
        // wrapping to a negative number.
        const bool tooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
        return value.is_number_float() || tooLarge ? Json(value.get<double>()) : Json(value.get<std::int64_t>());
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_boolean() ? Json(value.get<bool>()) : Json();
}

// Bytes that are not valid UTF-8 become the replacement character; the library's default would
// throw in the middle of a dump.
std::string Quote(const std::string& text) {
    return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

// The ".0" makes a whole value read back as a real number: "3" turns into "3.0", while "0.5" and
// "1e+20" already show what they are. Infinities and NaN have no JSON form.
template <class T> std::string RealText(T value) {
    const std::string text = fmt::format("{}", value);
    return !std::isfinite(value) ? "null" : text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

} // namespace

Json Json::Object(Members members) {
    Json object;
    object.m_value = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        // This JsonError is not one of the library's exceptions, so it passes the handler below
        // unchanged.
        return depth <= MAX_DEPTH ? true : throw JsonError("JSON is nested too deeply.");
    };
    try {
        return Trim(text).empty() ? Json() : Convert(Parsed::parse(text, limitDepth));
    } catch (const Parsed::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    std::string text;
    Write(text);
    return text;
}

void Json::Write(std::string& out) const {
    const char* separator = "";
    if (IsArray()) {
        out += '[';
        for (const Json& item : AsArray()) {
            // The exchange yields an empty separator for the first item and a comma from then on.
            item.Write(out += std::exchange(separator, ","));
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const auto& [key, value] : AsObject()) {
            value.Write(out += std::exchange(separator, ",") + Quote(key) + ':');
        }
        out += '}';
    } else if (IsString()) {
        out += Quote(AsString());
    } else if (IsInteger()) {
        out += std::to_string(AsInt64());
    } else if (IsNumber()) {
        // A float must be formatted as a float: 0.1f gives "0.1", but widened to double it would
        // give "0.10000000149011612".
        out += Holds<float>() ? RealText(AsFloat()) : RealText(AsDouble());
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

template <class T> const T& Json::Expect(const char* kind) const {
    if (!Holds<T>()) {
        throw JsonError(fmt::format("JSON value is not {}.", kind));
    }
    return std::get<T>(m_value);
}

bool Json::AsBool() const {
    return Expect<bool>("a Boolean");
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) {
        return std::get<std::int64_t>(m_value);
    }
    const double value = AsDouble();
    // NaN fails this comparison as well and throws, so the cast sees only values that fit.
    return std::abs(value) < 0x1p63 ? static_cast<std::int64_t>(value) : throw JsonError("JSON number is too large.");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    return std::in_range<int>(value) ? static_cast<int>(value) : throw JsonError("JSON number is too large.");
}

double Json::AsDouble() const {
    if (IsInteger()) {
        return static_cast<double>(AsInt64());
    }
    return Holds<float>() ? std::get<float>(m_value) : Expect<double>("a number");
}

float Json::AsFloat() const {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so 1e300 becomes the largest float.
    return static_cast<float>(std::clamp(AsDouble(), -LARGEST, LARGEST));
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

// Scans the members in order and throws if this is not an object, null included. The pointer lasts
// only until a member is added, as that may move the others.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : AsObject()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) {
        throw JsonError(fmt::format("JSON member \"{}\" is missing.", key));
    }
    return *member;
}

// Null has to become an object before Find, which would throw on it; any other kind still throws
// there. A replaced member keeps its place in the order, and a new one goes last.
Json& Json::Set(std::string key, Json value) {
    if (IsNull()) {
        m_value = Members();
    }
    if (const Json* existing = Find(key)) {
        // The member belongs to this object, which is not const here, so writing through Find's
        // pointer is allowed.
        const_cast<Json&>(*existing) = std::move(value);
    } else {
        std::get<Members>(m_value).emplace_back(std::move(key), std::move(value));
    }
    return *this;
}

} // namespace Tovemark::Engine
