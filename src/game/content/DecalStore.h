#pragma once

#include "game/content/EffectStore.h"

namespace Tovemark::Games::Brantlow::ORM {

class IPooledDecal : public IPoolable {
public:
    /// Both make the decal follow `parent`.
    virtual void Attach(Vec3 position, Quat rotation, Transform* parent) = 0;
    virtual void AttachAtRandomAngle(Vec3 position, Vec3 normal, Transform* parent) = 0;
};

/// Places the marks that shoes leave. A decal's type is the index of its template.
class DecalStore : public EffectStore<DecalStore, IPooledDecal> {
public:
    static void Describe(Type<DecalStore>& type) { type.Field("m_decalTemplates", &DecalStore::m_decalTemplates); }

    bool IsInitialized() const { return HasPool(); }
    Ref<IPooledDecal> SpawnDecal(int type, Vec3 position, Quat rotation, Transform* parent);
    Ref<IPooledDecal> SpawnDecalAtRandomAngle(int type, Vec3 position, Vec3 normal, Transform* parent);

private:
    void OnCreate() override { Initialize(); }
    void Initialize();

    std::vector<Ref<SceneObject>> m_decalTemplates;
};

} // namespace Tovemark::Games::Brantlow::ORM
