#pragma once

#include "game/content/StoreItem.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/model/DemandPool.h"
#include "game/model/ShoeType.h"

namespace Tovemark::Games::Brantlow::ORM {

/// What each kind of shoe looks like on the pile, on the foot and in the air. It outlives its scene.
/// Of two entries for one kind the first counts.
class ShoeStore : public SingletonBehaviour<ShoeStore> {
public:
    static void Describe(Type<ShoeStore>& type);

    bool IsInitialized() const { return m_isInitialized; }
    const OrderedMap<ShoeType, MeshBlueprint>& ShoeAmmoBlocks() { return Built().m_shoeAmmoBlockList; }
    const TemplateMap<ShoeType>& ShoeFootTemplates() { return Built().m_shoeFootTemplates; }
    const TemplateMap<ShoeType>& ShoeProjectileTemplates() { return Built().m_shoeProjectileTemplates; }

private:
    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }
    const ShoeStore& Built();

    bool m_isInitialized = false;
    OrderedMap<ShoeType, MeshBlueprint> m_shoeAmmoBlockList;
    TemplateMap<ShoeType> m_shoeFootTemplates;
    TemplateMap<ShoeType> m_shoeProjectileTemplates;
    std::vector<StoreItemMesh<ShoeType>> m_shoeAmmoBlocks;
    std::vector<StoreItem<ShoeType, Ref<SceneObject>>> m_shoeFootItems;
    std::vector<StoreItem<ShoeType, Ref<SceneObject>>> m_shoeProjectileItems;
};

} // namespace Tovemark::Games::Brantlow::ORM
