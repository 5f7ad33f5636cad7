/*
 * Sends solid contacts and volume entries down one path: the timeout check, the subclass's test of
 * the object, then the fail actions or Dispatch. Dispatch asks CheckSuccess, where the two
 * subclasses count hits, so only a fitting object outside the timeout is counted.
 */
#include "game/scripting/triggers/CollisionTrigger.h"

namespace Tovemark::Games::Brantlow::Game {

void CollisionTrigger::OnCollisionEnter(const Collision& collision) {
    OnContact({IsGoal(), GoalIndex(), GoalTextIndex(), collision});
}

void CollisionTrigger::OnTriggerEnter(Engine::Collider& other) {
    OnContact({IsGoal(), GoalIndex(), GoalTextIndex(), other});
}

void CollisionTrigger::OnContact(const TriggerEventArgs& args) {
    if (!CheckTimeout(args.Source())) {
        CheckCollidingObject(args) ? Dispatch(args) : InvokeOnFail(args);
    }
}

void ShoeTrigger::Describe(Type<ShoeTrigger>& type) {
    type.Base<Trigger>()
        .Field("m_shoeFilter", &ShoeTrigger::m_shoeFilter)
        .Field("m_hitCount", &ShoeTrigger::m_hitCount)
        .Field("m_preventDisarm", &ShoeTrigger::m_preventDisarm);
}

bool ShoeTrigger::CheckCollidingObject(const TriggerEventArgs& args) {
    const Ref<Projectile> shoe = args.ArmedShoe(m_shoeFilter);
    if (shoe && !m_preventDisarm) {
        shoe->Disarm();
    }
    return shoe;
}

bool ShoeTrigger::CheckSuccess(const TriggerEventArgs& args) {
    // The base test comes first, so a hit while the condition fails is not counted. With
    // m_hitCount 3 the third counted hit succeeds, while the first, second and fourth give
    // progress.
    return Trigger::CheckSuccess(args) && (++m_currentHitCount == m_hitCount || m_hitCount <= 0);
}

void TagCollisionTrigger::Describe(Type<TagCollisionTrigger>& type) {
    type.Base<Trigger>()
        .Field("m_tag", &TagCollisionTrigger::m_tag)
        .Field("m_hitCount", &TagCollisionTrigger::m_hitCount)
        .Field("m_ignoreLevelCompletion", &TagCollisionTrigger::m_ignoreLevelCompletion);
}

bool TagCollisionTrigger::CheckSuccess(const TriggerEventArgs& args) {
    // Here a count of 1 means every hit, where ShoeTrigger would take only the first.
    return Trigger::CheckSuccess(args) && (++m_currentHitCount == m_hitCount || m_hitCount < 2);
}

} // namespace Tovemark::Games::Brantlow::Game
