/*
 * Changes an object's scale over time as it comes or goes, and then destroys it, hands it back or
 * switches it off. Each class is driven by its own activation or deactivation and needs no caller.
 */
#include "game/gameplay/props/Appearance.h"

#include "game/content/ParticleStore.h"
#include "game/gameplay/Animate.h"

namespace Tovemark::Games::Brantlow::Game {

Routine DestroySelf::DestroyRoutine() {
    co_await Yield::WaitSeconds(m_destroyDelay);
    if (const Ref<IPoolable> item = GetComponent<IPoolable>()) {
        // The pool decides what becomes of the object, so it is neither shrunk nor destroyed here.
        item->RequestRecycle();
    } else {
        co_await ShrinkAway(transform(), 0.5f, Ease::InQuad);
        Destroy(sceneObject());
    }
}

void ActivateTween::Describe(Type<ActivateTween>& type) {
    type.Field("finalScale", &ActivateTween::finalScale)
        .Field("delay", &ActivateTween::delay)
        .Field("ease", &ActivateTween::ease)
        .Field("duration", &ActivateTween::duration);
}

void ActivateTween::OnActivate() {
    // Ends a tween left from an earlier activation, which would otherwise fight the new one over
    // the scale.
    scaleTween.Kill();
    scaleTween = Tween::Scale(transform(), finalScale, duration).SetEase(ease).SetDelay(delay);
}

void DeactivateTween::Describe(Type<DeactivateTween>& type) {
    type.Field("initialScale", &DeactivateTween::initialScale)
        .Field("delay", &DeactivateTween::delay)
        .Field("ease", &DeactivateTween::ease)
        .Field("duration", &DeactivateTween::duration);
}

void DeactivateTween::OnDeactivate() {
    // True when just this component was disabled; switching off the whole object starts nothing.
    if (sceneObject()->ActiveInHierarchy()) {
        StartRoutine(DeactivateRoutine());
    }
}

Routine DeactivateTween::DeactivateRoutine() {
    constexpr int PUFF_EFFECT = 4;
    co_await Yield::WaitSeconds(delay);
    // Read after the delay, so a scale changed in the meantime is where the shrinking starts.
    const Vec3 start = transform()->LocalScale();
    co_await Animate(duration, ease, [&](float t) { transform()->SetLocalScale(Lerp(start, initialScale, t)); });
    ParticleStore::Instance()->PlayParticle(PUFF_EFFECT, transform()->Position());
    sceneObject()->SetActive(false);
}

} // namespace Tovemark::Games::Brantlow::Game
