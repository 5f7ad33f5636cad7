#pragma once

#include "engine/physics/Collider.h"
#include "game/model/Projectile.h"

namespace Tovemark::Games::Brantlow::Game {

NAMED_FLAGS(MagnetMode, int, None = 0, Attraction = 1, Adhesion = 2, Full = 3);

/// The point that fields pull towards. While it adheres, magnetic bodies that touch it stick and ride along.
class MagnetCore : public SuperBehaviour {
public:
    static void Describe(Type<MagnetCore>& type);

    Game::MagnetMode MagnetMode() const { return m_MagnetMode; }
    void SetMagnetMode(Game::MagnetMode mode);
    bool IsAttracting() const { return HasFlag(m_MagnetMode, Game::MagnetMode::Attraction); }
    bool IsAdhering() const { return HasFlag(m_MagnetMode, Game::MagnetMode::Adhesion); }
    Vec3 Position() const { return transform()->Position() + m_Offset; }

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnMagnetModeUpdated();

    std::vector<Ref<SceneObject>> m_stickingObjects;
    Game::MagnetMode m_MagnetMode = Game::MagnetMode::Full;
    Vec3 m_Offset{0};
};

/// A trigger volume that kicks magnetic bodies towards its core, or away from it when their charges are equal. The kick
/// comes once for each physics step and collider. Without a core that is enabled and attracting it does nothing.
class MagnetField : public SuperBehaviour {
public:
    static void Describe(Type<MagnetField>& type);

    Vec3 CorePosition() const { return m_Core ? m_Core->Position() : transform()->Position(); }
    bool IsAttracting() const { return m_Core && m_Core->Enabled() && m_Core->IsAttracting(); }
    ORM::Charge Charge() const { return m_Charge; }
    void SetCharge(ORM::Charge charge) { m_Charge = charge; }

    void OnTriggerStay(Collider& other) override;

private:
    void OnCreate() override;
    void ApplyMagneticForce(const Collider& collider, IMagnetable& magnetable) const;

    /// For each body met so far; empty for one that cannot be magnetic.
    std::unordered_map<ObjectId, Ref<IMagnetable>> m_magnetables;
    float m_Force = 1;
    ORM::Charge m_Charge = ORM::Charge::Negative;
    /// Makes it stronger further out.
    bool m_AccellerateWithDistance = false;
    float m_Scale = 0.2f;
    Ref<MagnetCore> m_Core;
};

} // namespace Tovemark::Games::Brantlow::Game
