#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Sprite.h"

namespace Tovemark::Engine {

/// How a surface is drawn. It is shared, so a change shows on all its users.
class Material : public Asset {
public:
    // The properties that drawing reads. Both colours multiply the mesh's own.
    static constexpr auto BASE_COLOR = "_BaseColor";
    static constexpr auto COLOR = "_Color";
    /// Picks one of the shapes that a wiggle bends a mesh into.
    static constexpr auto VARIANT = "_Variant";
    /// At 0 a wiggle stands still.
    static constexpr auto ANIMATIONS_ENABLED = "_AnimationsEnabled";

    static void Describe(Type<Material>& type);
    /// White, shaded and outlined.
    static Material& Default();

    PropertyBlock& Properties() { return m_properties; }
    const PropertyBlock& Properties() const { return m_properties; }
    bool HasProperty(std::string_view name) const { return m_properties.Has(name); }
    Color GetColor(std::string_view name) const { return m_properties.GetColor(name); }
    void SetFloat(const std::string& name, float value) { m_properties.SetFloat(name, value); }
    void SetInt(const std::string& name, int value) { m_properties.SetInt(name, value); }

    bool IsKeywordEnabled(std::string_view keyword) const { return std::ranges::count(m_keywords, keyword) != 0; }
    void DisableKeyword(std::string_view keyword) { std::erase(m_keywords, keyword); }

    /// How dark its outlines are, 0 to 1.
    float Ink() const { return m_ink; }
    /// How much darker the side away from the light is, 0 to 1.
    float Shading() const { return m_shading; }
    /// How far a wiggle moves the vertices, in the mesh's own units.
    float Wiggle() const { return m_wiggle; }
    /// What a decal projects.
    Ref<Sprite> Picture() const { return m_picture; }

    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_properties, m_keywords); }

private:
    PropertyBlock m_properties;
    std::vector<std::string> m_keywords;
    float m_ink = 1;
    float m_shading = 1;
    float m_wiggle = 0;
    Ref<Sprite> m_picture;
};

} // namespace Tovemark::Engine
