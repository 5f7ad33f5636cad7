#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// A model that is drawn without a scene object: a mesh, a material for each sub-mesh and a size.
class MeshBlueprint {
public:
    static void Describe(Type<MeshBlueprint>& type) {
        type.Field("m_scale", &MeshBlueprint::m_scale)
            .Field("m_mesh", &MeshBlueprint::m_mesh)
            .Field("m_materials", &MeshBlueprint::m_materials);
    }

    MeshBlueprint() = default;
    MeshBlueprint(int scale, Ref<Engine::Mesh> mesh, std::vector<Ref<Material>> materials)
        : m_scale(scale), m_mesh(mesh), m_materials(std::move(materials)) {}

    int Scale() const { return m_scale; }
    Ref<Engine::Mesh> Mesh() const { return m_mesh; }
    const std::vector<Ref<Material>>& Materials() const { return m_materials; }

private:
    int m_scale = 0;
    Ref<Engine::Mesh> m_mesh;
    std::vector<Ref<Material>> m_materials;
};

} // namespace Tovemark::Games::Brantlow::ORM
