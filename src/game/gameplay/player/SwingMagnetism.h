#pragma once

#include "game/model/Projectile.h"

namespace Tovemark::Games::Brantlow::Game {

/// Lets magnets pull at the swing while the next shoe is metal. Held in a field, the rider loses one shoe after
/// another. The times are milliseconds of the wall clock.
class SwingMagnetism : public SuperBehaviour, public IMagnetable {
public:
    static void Describe(Type<SwingMagnetism>& type);

    bool IsMagnetic() const override;
    ORM::Charge Charge() const override { return ORM::Charge::Positive; }
    void SetCharge(ORM::Charge) override { Log::Warning(this, "SwingMagnetism Charge cannot be changed."); }
    void AttachToMagnet(Transform*) override {}
    void ReleaseFromMagnet() override {}
    void OnMagnetStay(Vec3 force) override;

private:
    void OnFrame() override;

    std::int64_t m_attractionStartTime = 0;
    std::int64_t m_attractionLastUpdateTime = 0;
    std::int64_t m_attractionLastShoeLostTime = 0;
    bool m_LooseShoesIfAttracted = true;
    float m_LooseShoesDelay = 1000;
    float m_LooseShoesInterval = 2000;
};

} // namespace Tovemark::Games::Brantlow::Game
