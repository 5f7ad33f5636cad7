/*
 * Turns the authored shoe lists into maps by kind on the first call of any map getter, since they
 * all go through the same build step.
 */
#include "game/content/ShoeStore.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

bool IsUsable(const MeshBlueprint&) {
    return true;
}

bool IsUsable(const Ref<SceneObject>& shoeTemplate) {
    return shoeTemplate;
}

void Index(const auto& items, auto& map) {
    for (const auto& item : items) {
        // An empty template is skipped before it can claim its kind, so a later filled entry for
        // that kind still gets in.
        if (item.Key() != ShoeType::None && IsUsable(item.Data()) && !map.Contains(item.Key())) {
            map.Set(item.Key(), item.Data());
        }
    }
}

} // namespace

void ShoeStore::Describe(Type<ShoeStore>& type) {
    type.Field("m_shoeAmmoBlocks", &ShoeStore::m_shoeAmmoBlocks)
        .Field("m_shoeFootItems", &ShoeStore::m_shoeFootItems)
        .Field("m_shoeProjectileItems", &ShoeStore::m_shoeProjectileItems);
}

const ShoeStore& ShoeStore::Built() {
    // The exchange returns the old flag, so only the first call indexes.
    if (!std::exchange(m_isInitialized, true)) {
        Index(m_shoeAmmoBlocks, m_shoeAmmoBlockList);
        Index(m_shoeFootItems, m_shoeFootTemplates);
        Index(m_shoeProjectileItems, m_shoeProjectileTemplates);
    }
    return *this;
}

} // namespace Tovemark::Games::Brantlow::ORM
