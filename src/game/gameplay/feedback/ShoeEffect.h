#pragma once

#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// What an impact looks like: a splash of particles, a squashed shoe and a mark on the thing it hit.
class ShoeEffect : public SingletonBehaviour<ShoeEffect> {
public:
    static void Describe(Type<ShoeEffect>& type);

    static void AddParticles(Vec3 point, const SceneObject& hit) { Instance()->Particles(point, hit); }
    static void AddPunch(Transform* shoe) { Instance()->Punch(shoe); }
    /// The normal points into the surface.
    static void AddInitialDecal(Vec3 point, Vec3 normal, Transform* parent);
    static void AddRemainingDecal(Vec3 point, Vec3 normal, Transform* parent);

    Vec3 SwingDirection() const { return transform()->Right(); }

private:
    void Particles(Vec3 point, const SceneObject& hit) const;
    void Punch(Transform* shoe) const;

    float squishScale = 0;
    float punchScale = 0;
    float punchDuration = 0;
    int punchVibrato = 0;
    float punchElasticity = 0;
    Vec3 particleOffset{0};
};

} // namespace Tovemark::Games::Brantlow::Game
