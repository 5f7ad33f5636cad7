#pragma once

#include "game/content/instancing/DrawerKey.h"
#include "game/content/instancing/DynamicPropertyBlock.h"

namespace Tovemark::Games::Brantlow::ORM {

class InstancedRenderer;

/// One batch of instances. A renderer, its matrix and its properties all stand at the same index.
class DrawerItem {
public:
    explicit DrawerItem(DrawerKey key) : m_key(key) {}

    const DrawerKey& Key() const { return m_key; }
    bool Equals(const DrawerKey& key) const { return m_key == key; }
    const std::vector<Mat4>& Matrices() const { return m_matrices; }
    const std::vector<InstancedRenderer*>& Renderers() const { return m_renderers; }
    int Count() const { return static_cast<int>(m_matrices.size()); }
    const Engine::PropertyBlock& PropertyBlock() const { return m_dynamicPropertyBlock; }

    /// The renderer must be removed before it is freed.
    void AddRenderer(InstancedRenderer& renderer);
    void RemoveRenderer(const InstancedRenderer& renderer);
    void UpdateMatrices();
    void UpdateMaterialProperties(const InstancedRenderer& renderer);
    void Draw() const { m_key.Draw(m_matrices, m_dynamicPropertyBlock, Count()); }

private:
    /// -1 for a stranger.
    int IndexOf(const InstancedRenderer& renderer) const;
    void AddMatrix(const InstancedRenderer& renderer);
    void RemoveMatrix(int index);

    DrawerKey m_key;
    std::vector<Mat4> m_matrices;
    std::vector<InstancedRenderer*> m_renderers;
    DynamicPropertyBlock m_dynamicPropertyBlock;
};

} // namespace Tovemark::Games::Brantlow::ORM
