/*
 * Takes a decal from the pool by template index and attaches it before returning it; an index
 * without a template gives none.
 */
#include "game/content/DecalStore.h"

namespace Tovemark::Games::Brantlow::ORM {

Ref<IPooledDecal> DecalStore::SpawnDecal(int type, Vec3 position, Quat rotation, Transform* parent) {
    Initialize();
    const Ref<IPooledDecal> decal = Take(type);
    if (decal) {
        decal->Attach(position, rotation, parent);
    }
    return decal;
}

Ref<IPooledDecal> DecalStore::SpawnDecalAtRandomAngle(int type, Vec3 position, Vec3 normal, Transform* parent) {
    Initialize();
    const Ref<IPooledDecal> decal = Take(type);
    if (decal) {
        decal->AttachAtRandomAngle(position, normal, parent);
    }
    return decal;
}

void DecalStore::Initialize() {
    constexpr int DECALS_PER_TYPE = 20;
    // OnCreate and both spawn calls come through here, and a second MakePool would replace the
    // pool along with its decals.
    if (!HasPool()) {
        MakePool(m_decalTemplates, DECALS_PER_TYPE);
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
