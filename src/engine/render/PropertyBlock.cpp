/*
 * Looks up named values, textures and arrays, and fills or copies them. Numbers and colours share
 * one map of four-component vectors, so a name set as one can be read as the other. Arrays are
 * kept apart, and setting one leaves the plain value of that name alone.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/render/Texture.h"

namespace Tovemark::Engine {

Vec4 PropertyBlock::GetVector(std::string_view name, Vec4 fallback) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? fallback : found->second;
}

Ref<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? Ref<Texture>() : found->second;
}

void PropertyBlock::SetFloatArray(const std::string& name, std::span<const float> values) {
    SetVectorArray(name, std::vector<Vec4>(values.begin(), values.end()));
}

// The span looks into the stored array, so it must not be used after that array is replaced or
// cleared.
std::span<const Vec4> PropertyBlock::GetArray(std::string_view name) const {
    const auto found = m_arrays.find(name);
    return found == m_arrays.end() ? std::span<const Vec4>() : found->second;
}

PropertyBlock PropertyBlock::Slice(std::size_t first, std::size_t count) const {
    PropertyBlock slice;
    slice.m_values = m_values;
    slice.m_textures = m_textures;
    for (const auto& [name, values] : m_arrays) {
        // Both ends are clamped: from 5 values, first 4 and count 3 leave one, and first 8 leaves
        // an empty array.
        const std::span rest = std::span(values).subspan(std::min(first, values.size()));
        slice.m_arrays[name].assign(rest.begin(), rest.first(std::min(count, rest.size())).end());
    }
    return slice;
}

void PropertyBlock::Read(const DataNode& node, ReadContext&) {
    for (const DataNode& entry : node.Entries()) {
        // Whatever does not parse as a single number is read as a colour.
        const std::optional<float> number = entry.IsScalar() ? ParseNumber<float>(entry.text) : std::nullopt;
        number ? SetFloat(entry.key, *number) : SetColor(entry.key, ReadColor(entry));
    }
}

} // namespace Tovemark::Engine
