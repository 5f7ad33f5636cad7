/*
 * Keeps the renderers that share one key, with a matrix and a property block for each. The three
 * lists run in parallel: an index means the same renderer in all of them, so each addition or
 * removal must touch all three.
 */
#include "game/content/instancing/DrawerItem.h"

#include "game/content/instancing/InstancedRenderer.h"
#include "game/model/ListExtensions.h"

namespace Tovemark::Games::Brantlow::ORM {

// Compares addresses, and gives -1 for a renderer that was not added.
int DrawerItem::IndexOf(const InstancedRenderer& renderer) const {
    const auto found = std::ranges::find(m_renderers, &renderer);
    return found == m_renderers.end() ? -1 : static_cast<int>(found - m_renderers.begin());
}

void DrawerItem::AddRenderer(InstancedRenderer& renderer) {
    if (IndexOf(renderer) < 0) {
        m_renderers.push_back(&renderer);
        AddMatrix(renderer);
        m_dynamicPropertyBlock.Add(renderer.PropertyBlock());
    }
}

void DrawerItem::RemoveRenderer(const InstancedRenderer& renderer) {
    // Looked up before the first list changes; the renderer must have been added.
    const int index = IndexOf(renderer);
    ListExtensions::SwapRemove(m_renderers, index);
    RemoveMatrix(index);
    m_dynamicPropertyBlock.SwapRemove(index);
}

void DrawerItem::AddMatrix(const InstancedRenderer& renderer) {
    // The scale is applied in the mesh's own space, so it does not shift the renderer's position.
    m_matrices.push_back(glm::scale(renderer.transform()->LocalToWorld(), Vec3(static_cast<float>(m_key.Scale()))));
}

void DrawerItem::RemoveMatrix(int index) {
    ListExtensions::SwapRemove(m_matrices, index);
}

void DrawerItem::UpdateMatrices() {
    // Rebuilt in renderer order, which keeps the indices aligned.
    m_matrices.clear();
    for (const InstancedRenderer* renderer : m_renderers) {
        AddMatrix(*renderer);
    }
}

void DrawerItem::UpdateMaterialProperties(const InstancedRenderer& renderer) {
    m_dynamicPropertyBlock.UpdateAt(IndexOf(renderer), renderer.PropertyBlock());
}

} // namespace Tovemark::Games::Brantlow::ORM
