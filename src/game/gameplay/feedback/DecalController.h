#pragma once

#include "engine/render/DecalProjector.h"
#include "game/content/DecalStore.h"
#include "game/model/Follower.h"

namespace Tovemark::Games::Brantlow::Game {

/// A pooled mark that sticks to what was hit, and fades back into its pool after a while or when that is gone.
class DecalController : public SuperBehaviour, public IPooledDecal {
public:
    static void Describe(Type<DecalController>& type);

    void Attach(Vec3 position, Quat rotation, Transform* parent) override;
    void AttachAtRandomAngle(Vec3 position, Vec3 normal, Transform* parent) override;

    void RegisterPool(Ref<IPool> pool) override { m_pool = pool; }
    void Reset() override;
    void RequestRecycle() override;

private:
    void OnCreate() override { m_decalProjector = GetComponent<DecalProjector>(); }
    void OnFrame() override;
    void OnDestroyed() override;

    Routine RecycleLater();
    Routine FadeAndReturn();

    std::optional<Follower> m_follower;
    Ref<DecalProjector> m_decalProjector;
    bool m_isDestroying = false;
    float m_Opacity = 1;
    float m_FadeOutDuration = 0;
    bool m_EnableAutoFade = false;
    float m_Delay = 0;
    Ref<IPool> m_pool;
};

} // namespace Tovemark::Games::Brantlow::Game
