/*
 * Declares a component that holds variables for conditions to read and answers to magnets.
 * Attaching creates a follower, which is ticked each frame until the release destroys it.
 */
#pragma once

#include "game/model/Condition.h"
#include "game/model/Projectile.h"

namespace Tovemark::Games::Brantlow::Game {

/// Gives one object variables of its own, which raise no signal, and can make it magnetic.
class ObjectState : public SuperBehaviour, public IObjectConditionContext, public IMagnetable {
public:
    static void Describe(Type<ObjectState>& type);

    const OrderedMap<std::string, int>& Variables() const { return m_variables; }
    int GetVariable(std::string_view name) const override;
    /// An empty name is ignored.
    void SetVariable(const std::string& name, int value);
    // Counting starts from 0 for an unknown name, so adding 3 stores 3, and subtracting 3 stores
    // -3.
    void IncrementVariable(const std::string& name, int amount) { SetVariable(name, GetVariable(name) + amount); }
    void DecrementVariable(const std::string& name, int amount) { IncrementVariable(name, -amount); }
    std::string ToString() const;

    bool IsMagnetic() const override { return m_IsMagnetic; }
    ORM::Charge Charge() const override { return m_Charge; }
    // Neither the charge nor the attachment depends on m_IsMagnetic, which is only reported.
    void SetCharge(ORM::Charge charge) override { m_Charge = charge; }
    // A second magnet replaces the follower of the first without a release in between.
    void AttachToMagnet(Transform* magnet) override { m_follower.emplace(transform(), magnet); }
    void ReleaseFromMagnet() override { m_follower.reset(); }
    void OnMagnetStay(Vec3) override {}

private:
    void OnFrame() override;

    std::optional<Follower> m_follower;
    OrderedMap<std::string, int> m_variables;
    bool m_IsMagnetic = false;
    ORM::Charge m_Charge = ORM::Charge::Positive;
};

} // namespace Tovemark::Games::Brantlow::Game
