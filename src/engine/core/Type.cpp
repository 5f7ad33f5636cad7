/*
 * Keeps the registered descriptions in two maps, by content name and by C++ class. Add fills both,
 * and Find and Of look them up, returning null for what is not registered. The maps hold plain
 * pointers, so a description must outlive them.
 */
#include "engine/core/Type.h"

#include <typeindex>

namespace Tovemark::Engine {
namespace {

std::map<std::string, const TypeInfo*, std::less<>> s_byName;
std::unordered_map<std::type_index, const TypeInfo*> s_byClass;

} // namespace

void Types::Add(std::string name, const std::type_info& type, const TypeInfo& info) {
    // An existing entry is kept, so repeating a registration does no harm, while a different type
    // under the same name throws before s_byClass is touched.
    const auto entry = s_byName.emplace(std::move(name), &info).first;
    if (entry->second != &info) {
        throw std::logic_error("Two types are registered as " + entry->first + ".");
    }
    s_byClass[type] = &info;
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = s_byName.find(name);
    return found == s_byName.end() ? nullptr : found->second;
}

const TypeInfo* Types::Of(const Object& object) {
    // An exact match: a class that is not registered itself does not fall back to its base.
    const auto found = s_byClass.find(typeid(object));
    return found == s_byClass.end() ? nullptr : found->second;
}

const std::map<std::string, const TypeInfo*, std::less<>>& Types::All() {
    return s_byName;
}

} // namespace Tovemark::Engine
