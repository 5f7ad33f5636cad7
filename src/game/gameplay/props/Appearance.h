#pragma once

#include "engine/animation/Tween.h"
#include "game/foundation/SuperBehaviour.h"

// Ways for an object to come and go.
namespace Tovemark::Games::Brantlow::Game {

/// A while after each activation, shrinks its object away; a pooled one is asked to recycle instead.
class DestroySelf : public SuperBehaviour {
public:
    static void Describe(Type<DestroySelf>& type) { type.Field("m_destroyDelay", &DestroySelf::m_destroyDelay); }

private:
    void OnActivate() override { StartRoutine(DestroyRoutine()); }
    void OnDeactivate() override { StopAllRoutines(); }
    Routine DestroyRoutine();

    float m_destroyDelay = 0;
};

/// Grows its object from whatever scale it has, each time it is activated.
class ActivateTween : public SuperBehaviour {
public:
    static void Describe(Type<ActivateTween>& type);

private:
    void OnActivate() override;
    void OnDestroyed() override { scaleTween.Kill(); }

    Vec3 finalScale{1};
    float delay = 0;
    Ease ease = Ease::Unset;
    float duration = 0;
    Tween scaleTween;
};

/// When this component is disabled, scales its object and then switches it off in a puff.
class DeactivateTween : public SuperBehaviour {
public:
    static void Describe(Type<DeactivateTween>& type);

private:
    void OnDeactivate() override;
    Routine DeactivateRoutine();

    Vec3 initialScale{0};
    float delay = 0;
    Ease ease = Ease::Unset;
    float duration = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
