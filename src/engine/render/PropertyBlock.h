#pragma once

#include "engine/core/Codec.h"
#include "engine/core/HeapBytes.h"

#include <map>

namespace Tovemark::Engine {

class Texture;

/// Named values for drawing: a material's own, or those that one renderer or draw puts over them. Whatever is not set
/// reads as zero.
class PropertyBlock {
public:
    bool Has(std::string_view name) const { return m_values.contains(name); }
    void Clear() { *this = {}; }

    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    Ref<Texture> GetTexture(std::string_view name) const;

    void SetVector(const std::string& name, Vec4 value) { m_values[name] = value; }
    void SetColor(const std::string& name, Color value) { SetVector(name, value.ToVec4()); }
    void SetFloat(const std::string& name, float value) { SetVector(name, Vec4(value)); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTexture(const std::string& name, Ref<Texture> texture) { m_textures[name] = texture; }

    /// One value for each instance of an instanced draw; instances past its end keep the plain value.
    void SetVectorArray(const std::string& name, std::vector<Vec4> values) { m_arrays[name] = std::move(values); }
    void SetFloatArray(const std::string& name, std::span<const float> values);
    /// A float fills all four components.
    std::span<const Vec4> GetArray(std::string_view name) const;
    /// A copy whose arrays hold only those instances.
    PropertyBlock Slice(std::size_t first, std::size_t count) const;

    /// A map of numbers and colours.
    void Read(const DataNode& node, ReadContext& context);
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_values, m_textures, m_arrays); }

private:
    std::map<std::string, Vec4, std::less<>> m_values;
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::map<std::string, std::vector<Vec4>, std::less<>> m_arrays;
};

} // namespace Tovemark::Engine
