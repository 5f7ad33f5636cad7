#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <variant>

namespace Tovemark::Engine {

/// The type that a reference field wants.
struct WantedType {
    const std::type_info& type;
    bool (*accepts)(Object& object);

    template <class T> static WantedType Of() {
        return {typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    }
};

/// Turns the references in authored data into objects. Each member throws ContentError when it cannot; this base
/// class never can.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual Object& ResolveAsset(const DataNode& node, const WantedType& wanted);
    virtual Object& ResolveSceneReference(const DataNode& node, const WantedType& wanted);
    /// Throws when nothing can be loaded from the address.
    virtual void RequireAddress(const DataNode& node);
};

/// From the objects of a tree that is being cloned to their copies.
using CloneMap = std::unordered_map<ObjectId, Object*>;

/// A field at a glance: an enumeration's number, or else whether it is set (true, not empty, not gone).
using FieldGlance = std::variant<bool, long long>;

// The void pointers below address an object of exactly the described type.

struct FieldInfo {
    std::string name;
    /// What the field holds, in an author's words: "number", "list of GameAction".
    std::string (*kind)();
    std::function<void(void* object, const DataNode& node, ReadContext& context)> read;
    std::function<void(void* clone, void* original, const CloneMap& clones)> copy;
    std::function<FieldGlance(void* object)> glance;
    /// Reads once what `read` would read into `object`, and gives what sets that value in any object of the type.
    std::function<std::function<void(void* object)>(void* object, const DataNode& node, ReadContext& context)> prepare;
};

/// A method that content and messages can call by name. It gives a routine when it is one.
struct MethodInfo {
    std::string name;
    std::function<std::optional<Routine>(void* object, const std::string& argument)> call;
};

/// What a type said of itself in its Describe function, with the type erased.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Set for concrete Objects.
    std::unique_ptr<Object> (*create)() = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Applies a map of field values in the order the fields were described, base first. An unknown name is an error,
    /// except `reservedKey`.
    void Read(void* object, const DataNode& values, ReadContext& context, std::string_view reservedKey = {}) const;
    void Copy(void* clone, void* original, const CloneMap& clones) const;
};

/// The address that a TypeInfo found by Types::Of expects.
inline void* WholeObject(Object& object) {
    return dynamic_cast<void*>(&object);
}

} // namespace Tovemark::Engine
