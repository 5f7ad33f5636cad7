/*
 * Ties a material's fields to their names in data, and makes one shared white material on first
 * use, which is never freed.
 */
#include "engine/render/Material.h"

namespace Tovemark::Engine {

void Material::Describe(Type<Material>& type) {
    type.Base<Asset>()
        .Field("properties", &Material::m_properties)
        .Field("keywords", &Material::m_keywords)
        .Field("ink", &Material::m_ink)
        .Field("shading", &Material::m_shading)
        .Field("wiggle", &Material::m_wiggle)
        .Field("picture", &Material::m_picture);
}

// Callers get the shared object itself, so a change shows wherever it is used.
Material& Material::Default() {
    static Material* const material = [] {
        auto* white = new Material;
        white->m_properties.SetColor(BASE_COLOR, Color::White());
        return white;
    }();
    return *material;
}

} // namespace Tovemark::Engine
