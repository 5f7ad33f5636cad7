#pragma once

#include "engine/physics/Collider.h"
#include "game/scripting/triggers/Trigger.h"

namespace Tovemark::Games::Brantlow::Game {

/// Answers contacts, and entries into its volume. The wrong kind of object runs the fail actions.
class CollisionTrigger : public Trigger {
public:
    Ref<Engine::Collider> Collider() const { return GetComponent<Engine::Collider>(); }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    virtual bool CheckCollidingObject(const TriggerEventArgs& args) = 0;

private:
    void OnContact(const TriggerEventArgs& args);
};

/// Succeeds on the hit by an armed shoe that makes up its count, or on every one when that is 0.
class ShoeTrigger : public CollisionTrigger {
public:
    static void Describe(Type<ShoeTrigger>& type);

    ORM::ShoeFilter ShoeFilter() const { return m_shoeFilter; }
    void SetShoeFilter(ORM::ShoeFilter filter) { m_shoeFilter = filter; }
    int HitCount() const { return m_hitCount; }
    void SetHitCount(int count) { m_hitCount = count; }

private:
    bool CheckCollidingObject(const TriggerEventArgs& args) override;
    bool CheckSuccess(const TriggerEventArgs& args) override;

    int m_currentHitCount = 0;
    ORM::ShoeFilter m_shoeFilter = ORM::ShoeFilter::None;
    int m_hitCount = 1;
    bool m_preventDisarm = false;
};

/// Succeeds on the hit by something of its tag that makes up its count, or on every one when that is below 2.
class TagCollisionTrigger : public CollisionTrigger {
public:
    static void Describe(Type<TagCollisionTrigger>& type);

    const std::string& Tag() const { return m_tag; }
    int HitCount() const { return m_hitCount; }
    void SetHitCount(int count) { m_hitCount = count; }

private:
    bool IgnoreLevelEndingLock() const override { return m_ignoreLevelCompletion && !IsGoal(); }
    bool CheckCollidingObject(const TriggerEventArgs& args) override { return args.CompareTag(m_tag); }
    bool CheckSuccess(const TriggerEventArgs& args) override;

    int m_currentHitCount = 0;
    std::string m_tag{SceneObject::UNTAGGED};
    int m_hitCount = -1;
    bool m_ignoreLevelCompletion = false;
};

} // namespace Tovemark::Games::Brantlow::Game
