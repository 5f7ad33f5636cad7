/*
 * Submits each sub-mesh with the material of the same index, all under one outline id, so that an
 * object's parts are not outlined against each other.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {

void MeshRenderer::Submit(DrawList& list) {
    for (std::size_t i = 0; m_mesh && i < m_mesh->SubMeshes().size(); ++i) {
        MeshInstance instance = DrawList::Style(MaterialAt(i), GetPropertyBlock());
        instance.matrix = transform()->LocalToWorld();
        instance.outlineId = DrawList::OutlineId(InstanceId());
        list.Add(*m_mesh, i, instance, CastsShadows());
    }
}

} // namespace Tovemark::Engine
