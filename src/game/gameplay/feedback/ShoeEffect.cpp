/*
 * Shows an impact through steps that callers trigger separately: particles, a punch of the shoe's
 * scale, and decals. Particles and punch use the tuning fields of the singleton, while the decal
 * calls are static and go straight to the decal store.
 */
#include "game/gameplay/feedback/ShoeEffect.h"

#include "engine/animation/Tween.h"
#include "game/content/DecalStore.h"
#include "game/content/ParticleStore.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr int FIRST_DECAL = 0;
constexpr int LATER_DECAL = 1;
constexpr std::array SURFACE_EFFECTS{5, 6};
constexpr std::array OFFSET_EFFECTS{7, 8};
constexpr Vec3 GROUND_LIFT{0, 0.05f, 0};
constexpr Vec3 LYING_FLAT{90, 0, 0};

void PlayAll(std::span<const int> effects, Vec3 position, Vec3 rotation) {
    for (const int effect : effects) {
        ParticleStore::Instance()->PlayParticle(effect, position, {}, {}, nullptr, rotation);
    }
}

} // namespace

void ShoeEffect::Describe(Type<ShoeEffect>& type) {
    type.Field("squishScale", &ShoeEffect::squishScale)
        .Field("punchScale", &ShoeEffect::punchScale)
        .Field("punchDuration", &ShoeEffect::punchDuration)
        .Field("punchVibrato", &ShoeEffect::punchVibrato)
        .Field("punchElasticity", &ShoeEffect::punchElasticity)
        .Field("particleOffset", &ShoeEffect::particleOffset);
}

void ShoeEffect::AddInitialDecal(Vec3 point, Vec3 normal, Transform* parent) {
    DecalStore::Instance()->SpawnDecalAtRandomAngle(FIRST_DECAL, point, normal, parent);
}

void ShoeEffect::AddRemainingDecal(Vec3 point, Vec3 normal, Transform* parent) {
    DecalStore::Instance()->SpawnDecalAtRandomAngle(LATER_DECAL, point, normal, parent);
}

void ShoeEffect::Particles(Vec3 point, const SceneObject& hit) const {
    const Vec3 alongSwing = ToEuler(LookRotation(SwingDirection()));
    const bool onGround = hit.CompareTag("Ground");
    // On the ground the splash is turned 90 degrees about x and raised by 0.05, so that it doesn't
    // lie in the ground's own plane; on other things it faces along the swing.
    PlayAll(SURFACE_EFFECTS, onGround ? point + GROUND_LIFT : point, onGround ? LYING_FLAT : alongSwing);
    PlayAll(OFFSET_EFFECTS, point + particleOffset, alongSwing);
}

void ShoeEffect::Punch(Transform* shoe) const {
    if (shoe && shoe->sceneObject()->ActiveInHierarchy()) {
        // The x axis has its own strength, while y and z share one, so the shoe can flatten and
        // bulge at once.
        Tween::PunchScale(shoe, {squishScale, punchScale, punchScale}, punchDuration, punchVibrato, punchElasticity)
            .SetEase(Ease::InOutBack);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
