/*
 * Keeps the list of active renderers and finds the material for each sub-mesh. Each renderer
 * remembers its slot in the list, so it can leave without a search, but the order of the list
 * changes as it does.
 */
#include "engine/render/Renderer.h"

namespace Tovemark::Engine {
namespace {

std::vector<Renderer*> s_active;

// Empty when no colour is set, so that a missing one is not taken for a colour of zeros.
std::optional<Color> OwnColor(const Renderer& renderer) {
    const PropertyBlock& block = renderer.GetPropertyBlock();
    return block.Has(Material::BASE_COLOR) ? std::optional(block.GetColor(Material::BASE_COLOR)) : std::nullopt;
}

} // namespace

void Renderer::Describe(Type<Renderer>& type) {
    const auto setColor = [](Renderer& renderer, std::optional<Color> color) {
        if (color) {
            renderer.m_overrides.SetColor(Material::BASE_COLOR, *color);
        }
    };
    // "material" is the front of "materials", and "color" is an entry of "properties", so setting
    // one of a pair changes the other.
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Field("materials", &Renderer::m_materials)
        .Field("properties", &Renderer::m_overrides)
        .Property("color", OwnColor, setColor)
        .Field("shadows", &Renderer::m_castsShadows);
}

const std::vector<Renderer*>& Renderer::Active() {
    return s_active;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    m_materials.resize(std::max<std::size_t>(m_materials.size(), 1));
    m_materials.front() = material;
}

Material& Renderer::MaterialAt(std::size_t subMesh) const {
    return subMesh < m_materials.size() && m_materials[subMesh] ? *m_materials[subMesh] : Material::Default();
}

void Renderer::OnActivate() {
    m_slot = s_active.size();
    s_active.push_back(this);
}

void Renderer::OnDeactivate() {
    // The last renderer moves into the gap, so it must learn its new slot: A, B, C without A
    // becomes C, B. If this one is last, it merely replaces itself.
    s_active.back()->m_slot = m_slot;
    s_active[m_slot] = s_active.back();
    s_active.pop_back();
}

} // namespace Tovemark::Engine
