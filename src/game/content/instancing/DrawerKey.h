#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// What instances must have in common to be drawn together.
class DrawerKey {
public:
    DrawerKey(int scale, Ref<Engine::Mesh> mesh, Ref<Engine::Material> material, bool drawShadows)
        : m_scale(scale), m_mesh(mesh), m_material(material), m_drawShadows(drawShadows) {}
    /// Takes the first material.
    DrawerKey(int scale, Ref<Engine::Mesh> mesh, const std::vector<Ref<Engine::Material>>& materials, bool drawShadows)
        : DrawerKey(scale, mesh, materials.at(0), drawShadows) {}

    int Scale() const { return m_scale; }
    Ref<Engine::Mesh> Mesh() const { return m_mesh; }
    Ref<Engine::Material> Material() const { return m_material; }
    bool DrawShadows() const { return m_drawShadows; }

    bool operator==(const DrawerKey& other) const;
    /// Different keys share a hash easily.
    std::int32_t GetHashCode() const;

    /// A negative count means all the matrices.
    void Draw(std::span<const Mat4> matrices, const PropertyBlock& block, int count) const;

private:
    int m_scale;
    Ref<Engine::Mesh> m_mesh;
    Ref<Engine::Material> m_material;
    bool m_drawShadows;
};

} // namespace Tovemark::Games::Brantlow::ORM
