#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Tovemark::Engine {

class DrawList;

/// A component that is drawn while it is active and enabled.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    static const std::vector<Renderer*>& Active();

    /// The first material; the default one when it has none.
    Ref<Material> SharedMaterial() const { return &MaterialAt(0); }
    void SetSharedMaterial(Ref<Material> material);
    /// One for each sub-mesh.
    const std::vector<Ref<Material>>& SharedMaterials() const { return m_materials; }

    /// This renderer's own values over its materials'.
    const PropertyBlock& GetPropertyBlock() const { return m_overrides; }
    void SetPropertyBlock(const PropertyBlock& block) { m_overrides = block; }

    /// Called only when a frame is really drawn, so it may use the device but must not change the game.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    Material& MaterialAt(std::size_t subMesh) const;
    bool CastsShadows() const { return m_castsShadows; }

private:
    std::vector<Ref<Material>> m_materials;
    PropertyBlock m_overrides;
    bool m_castsShadows = true;
    std::size_t m_slot = 0;
};

} // namespace Tovemark::Engine
