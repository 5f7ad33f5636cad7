#pragma once

#include "game/content/instancing/DrawerItem.h"
#include "game/foundation/SingletonBehaviour.h"

#include <deque>
#include <list>

namespace Tovemark::Games::Brantlow::ORM {

/// Sorts InstancedRenderers into batches and draws those in every late frame. It takes on only a few renderers a frame,
/// which spreads the cost of a large level.
class DrawerManager : public LazySingletonBehaviour<DrawerManager> {
public:
    static constexpr int REGISTRATION_BUDGET_PER_FRAME = 10;

    /// With `force` a registered renderer moves to the batch that suits it now.
    void Register(InstancedRenderer& renderer, bool force);
    /// Also withdraws a registration that is still waiting.
    void Unregister(const InstancedRenderer& renderer);
    void UpdatePosition(const InstancedRenderer& renderer);
    void UpdateMaterialProperties(const InstancedRenderer& renderer);
    void UpdatePositions();
    void DrawAll() const;

    const std::list<DrawerItem>& Drawers() const { return m_drawers; }

private:
    struct Registration {
        Ref<InstancedRenderer> renderer;
        bool force;
    };

    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }
    void OnFrame() override;
    void OnLateFrame() override;

    DrawerItem* DrawerOf(const InstancedRenderer& renderer) const;
    DrawerItem& DrawerFor(const DrawerKey& key);
    void LeaveDrawer(const InstancedRenderer& renderer);

    std::list<DrawerItem> m_drawers;
    std::unordered_map<ObjectId, DrawerItem*> m_renderers;
    std::vector<DrawerItem*> m_dirtyDrawers;
    std::deque<Registration> m_registrationQueue;
    int m_registrationLoad = 0;
};

} // namespace Tovemark::Games::Brantlow::ORM
