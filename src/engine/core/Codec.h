#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeName.h"

#include <array>

namespace Tovemark::Engine {

class Asset;

/// How a field of type T is authored. A specialisation has
///
///     static std::string Kind();                                           // for the generated reference
///     static void Read(T& value, const DataNode& node, ReadContext& context);
///     static void Remap(T& value, const CloneMap& clones);                 // only when T holds references
///
/// A class can instead have a static Describe (it is then a map of fields) or a member
/// `void Read(const DataNode&, ReadContext&)`.
template <class T> struct Codec;

template <class T> void ReadValue(T& value, const DataNode& node, ReadContext& context) {
    Codec<T>::Read(value, node, context);
}

/// Reads a value that holds no references.
template <class T> T ReadAs(const DataNode& node) {
    T value{};
    ReadContext context;
    ReadValue(value, node, context);
    return value;
}

/// Points the references in a freshly copied value at the clones of their targets.
template <class T> void RemapValue(T& value, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Remap(value, clones); }) {
        Codec<T>::Remap(value, clones);
    }
}

bool ReadBool(const DataNode& node);
char ReadChar(const DataNode& node);
/// A member's name or number; a list is the union of its items.
long long ReadEnum(const DataNode& node, const EnumInfo& info);
/// A list, or a text with commas or blanks; one number stands for all.
void ReadNumbers(const DataNode& node, std::span<float> numbers);
/// "#rgb", "#rrggbb", "#rrggbbaa", a palette name with an optional alpha ("ink 0.5"), or 3 or 4 numbers.
Color ReadColor(const DataNode& node);
/// The text forms of ReadColor.
std::optional<Color> ParseColor(std::string_view text);
void DefinePaletteColor(std::string name, Color color);

template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> {
    static std::string Kind() { return std::is_integral_v<T> ? "integer" : "number"; }
    static void Read(T& value, const DataNode& node, ReadContext&) {
        const std::optional<T> number = ParseNumber<T>(node.Text());
        if (!number) {
            node.Fail("'" + node.text + "' is not a valid " + Kind());
        }
        value = *number;
    }
};

template <> struct Codec<bool> {
    static std::string Kind() { return "true or false"; }
    static void Read(bool& value, const DataNode& node, ReadContext&) { value = ReadBool(node); }
};

template <> struct Codec<char> {
    static std::string Kind() { return "character"; }
    static void Read(char& value, const DataNode& node, ReadContext&) { value = ReadChar(node); }
};

template <> struct Codec<std::string> {
    static std::string Kind() { return "text"; }
    static void Read(std::string& value, const DataNode& node, ReadContext&) { value = node.Text(); }
};

template <NamedEnum E> struct Codec<E> {
    static std::string Kind() { return EnumInfoOf<E>().Name(); }
    static void Read(E& value, const DataNode& node, ReadContext&) {
        value = static_cast<E>(ReadEnum(node, EnumInfoOf<E>()));
    }
};

template <int N, class T> struct Codec<glm::vec<N, T>> {
    static std::string Kind() { return std::to_string(N) + " numbers"; }
    static void Read(glm::vec<N, T>& value, const DataNode& node, ReadContext&) {
        std::array<float, N> numbers{};
        ReadNumbers(node, numbers);
        for (int i = 0; i < N; ++i) {
            value[i] = static_cast<T>(numbers[i]);
        }
    }
};

template <> struct Codec<Quat> {
    static std::string Kind() { return "Euler angles"; }
    static void Read(Quat& value, const DataNode& node, ReadContext&) { value = FromEuler(ReadAs<Vec3>(node)); }
};

template <> struct Codec<Rect> {
    static std::string Kind() { return "x, y, width, height"; }
    static void Read(Rect& value, const DataNode& node, ReadContext&) {
        const auto numbers = ReadAs<Vec4>(node);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    }
};

template <> struct Codec<Color> {
    static std::string Kind() { return "colour"; }
    static void Read(Color& value, const DataNode& node, ReadContext&) { value = ReadColor(node); }
};

template <class T> struct Codec<Ref<T>> {
    static std::string Kind() { return ShortTypeName(typeid(T)); }
    static void Read(Ref<T>& value, const DataNode& node, ReadContext& context) {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            value = dynamic_cast<T*>(&context.ResolveAsset(node, WantedType::Of<T>()));
        } else {
            value = dynamic_cast<T*>(&context.ResolveSceneReference(node, WantedType::Of<T>()));
        }
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) {
        if (const auto clone = clones.find(value.Id()); clone != clones.end()) {
            value = dynamic_cast<T*>(clone->second);
        }
    }
};

template <class T> struct Codec<std::vector<T>> {
    static std::string Kind() { return "list of " + Codec<T>::Kind(); }
    static void Read(std::vector<T>& value, const DataNode& node, ReadContext& context) {
        value.clear();
        for (const DataNode& item : node.Items()) {
            T read{};
            ReadValue(read, item, context);
            value.push_back(std::move(read));
        }
    }
    static void Remap(std::vector<T>& value, const CloneMap& clones)
        requires(!std::is_arithmetic_v<T>)
    {
        for (T& item : value) {
            RemapValue(item, clones);
        }
    }
};

template <class T> struct Codec<std::optional<T>> {
    static std::string Kind() { return Codec<T>::Kind(); }
    static void Read(std::optional<T>& value, const DataNode& node, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
        } else {
            ReadValue(value ? *value : value.emplace(), node, context);
        }
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) {
            RemapValue(*value, clones);
        }
    }
};

/// An override adds to the entries that are there.
template <class Key, class T> struct Codec<OrderedMap<Key, T>> {
    static std::string Kind() { return "map from " + Codec<Key>::Kind() + " to " + Codec<T>::Kind(); }
    static void Read(OrderedMap<Key, T>& value, const DataNode& node, ReadContext& context) {
        for (const DataNode& entry : node.Entries()) {
            ReadValue(value[ReadAs<Key>(entry.WithText(entry.key))], entry, context);
        }
    }
    static void Remap(OrderedMap<Key, T>& value, const CloneMap& clones) {
        for (auto& entry : value) {
            RemapValue(entry.second, clones);
        }
    }
};

template <class T>
concept SelfReading = requires(T value, const DataNode& node, ReadContext& context) { value.Read(node, context); };

template <SelfReading T> struct Codec<T> {
    static std::string Kind() { return ShortTypeName(typeid(T)); }
    static void Read(T& value, const DataNode& node, ReadContext& context) { value.Read(node, context); }
};

} // namespace Tovemark::Engine
