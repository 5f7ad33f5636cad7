#pragma once

#include "game/model/Charge.h"
#include "game/model/EngineInterfaces.h"
#include "game/model/Follower.h"
#include "game/model/ShoeType.h"

namespace Tovemark::Games::Brantlow::ORM {

/// A component that magnets act on.
class IMagnetable {
public:
    virtual ~IMagnetable() = default;

    virtual bool IsMagnetic() const = 0;
    virtual ORM::Charge Charge() const = 0;
    virtual void SetCharge(ORM::Charge charge) = 0;
    /// The magnet has made the body kinematic.
    virtual void AttachToMagnet(Transform* magnet) = 0;
    virtual void ReleaseFromMagnet() = 0;
    /// Each physics step inside a field, with the force that was applied.
    virtual void OnMagnetStay(Vec3 force) = 0;
};

/// Something the player has thrown: a shoe or a lace.
class Projectile : public SuperBehaviour, public IMagnetable {
public:
    static void Describe(Type<Projectile>& type) { type.Field("m_ShoeType", &Projectile::m_ShoeType); }

    ORM::ShoeType ShoeType() const { return m_ShoeType; }
    /// Only an armed projectile breaks things and reaches goals.
    virtual bool IsArmed() const { return true; }
    virtual void Disarm() = 0;
    virtual void Destroy() = 0;

    bool IsMagnetic() const final { return m_ShoeType == ORM::ShoeType::Metal; }
    ORM::Charge Charge() const final { return ORM::Charge::Positive; }
    void SetCharge(ORM::Charge) final { Log::Warning(this, "Projectile Charge cannot be changed."); }
    void AttachToMagnet(Transform* magnet) override { m_follower.emplace(transform(), magnet); }
    void ReleaseFromMagnet() override { m_follower.reset(); }
    void OnMagnetStay(Vec3) override {}

protected:
    /// Each frame.
    virtual void Tick() {
        if (m_follower) {
            m_follower->Tick();
        }
    }

    std::optional<Follower> m_follower;
    ORM::ShoeType m_ShoeType = ORM::ShoeType::Basic;

private:
    void OnFrame() final { Tick(); }
};

} // namespace Tovemark::Games::Brantlow::ORM
