/*
 * Looks up a type's described fields and methods by name, fills objects from authored data and
 * copies fields between them. Read and Copy leave the work on each value to the functions in
 * FieldInfo and only pass the context or clone map along. The base ReadContext refuses every
 * reference, so data that holds any needs a derived context.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <fmt/core.h>

namespace Tovemark::Engine {

Object& ReadContext::ResolveAsset(const DataNode& node, const WantedType&) {
    node.Fail("an asset cannot be named here");
}

Object& ReadContext::ResolveSceneReference(const DataNode& node, const WantedType&) {
    node.Fail("a scene object cannot be named here");
}

void ReadContext::RequireAddress(const DataNode& node) {
    node.Fail("an asset cannot be named here");
}

// The pointer leads into `fields`, so it is void once that vector reallocates. Null means no such
// name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

void TypeInfo::Read(void* object, const DataNode& values, ReadContext& context, std::string_view reservedKey) const {
    // All names are checked before the first field is written, so an unknown one leaves the object
    // untouched.
    for (const DataNode& entry : values.Entries()) {
        if (entry.key != reservedKey && !FindField(entry.key)) {
            entry.Fail(fmt::format("{} has no field '{}'", name, entry.key));
        }
    }
    // Fields that the data omits keep the value they had.
    for (const FieldInfo& field : fields) {
        if (const DataNode* value = values.Find(field.name)) {
            field.read(object, *value, context);
        }
    }
}

void TypeInfo::Copy(void* clone, void* original, const CloneMap& clones) const {
    for (const FieldInfo& field : fields) {
        field.copy(clone, original, clones);
    }
}

} // namespace Tovemark::Engine
