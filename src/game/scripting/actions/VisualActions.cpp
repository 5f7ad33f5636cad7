/*
 * Fades a renderer's colour, recolours the ground, plays particles and sets animator triggers. The
 * renderer fade picks a colour property and a starting colour, then runs a routine that writes to
 * the renderer's property block at each step. The ground change hands its duration, ease and
 * completion to a helper instead. The remaining actions do their work in one go inside Perform.
 */
#include "game/scripting/actions/VisualActions.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "game/content/GroundColorHelper.h"
#include "game/content/ParticleStore.h"
#include "game/gameplay/Animate.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"

namespace Tovemark::Games::Brantlow::Game {

void MaterialColorAction::Describe(Type<MaterialColorAction>& type) {
    type.Base<EasedAction>()
        .Field("m_Renderer", &MaterialColorAction::m_Renderer)
        .Field("m_Color", &MaterialColorAction::m_Color);
}

void MaterialColorAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    const char* property = m_Renderer ? ColorProperty() : nullptr;
    // With no renderer or no colour property, the action ends here without completing.
    if (!property) {
        return;
    }
    const Color own = m_Renderer->GetPropertyBlock().GetColor(property);
    // A default colour is taken to mean that the block holds none, and the fade then starts from
    // the shared material's colour.
    const Color start = own == Color() ? m_Renderer->SharedMaterial()->GetColor(property) : own;
    // Compares all four channels at once. A difference of 0.001 in one channel still fades, while
    // an equal colour completes without waiting out the duration.
    if (glm::distance(start.ToVec4(), m_Color.ToVec4()) < 1e-5f) {
        return RaiseComplete();
    }
    // Two fades would overwrite each other's colour. The start was read from the block above, so
    // the new fade goes on from the colour reached.
    m_fade.Stop();
    m_fade = CompleteAfter(AnimateColor(property, start));
}

void MaterialColorAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!m_Renderer, "Renderer is missing");
    found.WarnIf(m_Renderer && !ColorProperty(), "Renderer does not have a color property (_BaseColor or _Color)");
}

// Needs a renderer, so callers test for one first. A material with both properties gets
// BASE_COLOR.
const char* MaterialColorAction::ColorProperty() const {
    for (const char* property : {Material::BASE_COLOR, Material::COLOR}) {
        if (m_Renderer->SharedMaterial()->HasProperty(property)) {
            return property;
        }
    }
    return nullptr;
}

Routine MaterialColorAction::AnimateColor(const char* property, Color start) {
    co_await Animate(m_Duration, m_Ease, [&](float t) {
        // Tested at each step, as the renderer may go while the fade runs. The block is fetched
        // afresh each time too, so other properties set meanwhile survive. From 0.2 to 1.0, a
        // channel stands at 0.6 when t is 0.5.
        if (m_Renderer) {
            PropertyBlock block = m_Renderer->GetPropertyBlock();
            block.SetColor(property, Lerp(start, m_Color, t));
            m_Renderer->SetPropertyBlock(block);
        }
    });
}

void ChangeGroundColorAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    RaiseStart();
    GroundColorHelper::ChangeGroundColor(m_Color, m_Duration, m_Ease,
                                         Bind(this, &ChangeGroundColorAction::RaiseComplete));
}

void ParticleAction::Describe(Type<ParticleAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &ParticleAction::m_ActionMode)
        .Field("m_Particles", &ParticleAction::m_Particles);
}

void ParticleAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    Perform([this] {
        for (const Ref<ParticleSystem>& particles : m_Particles) {
            // Decided for each system by itself: with one playing and one stopped, Toggle swaps
            // them.
            ShouldPlay(m_ActionMode, particles->IsPlaying()) ? particles->Play() : particles->Stop();
        }
    });
}

void ParticlePoolAction::Describe(Type<ParticlePoolAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ParticleIndex", &ParticlePoolAction::m_ParticleIndex)
        .Field("m_Offset", &ParticlePoolAction::m_Offset);
}

void ParticlePoolAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // The offset is added as it stands, not turned with the object: (0, 1, 0) at position (2, 0,
    // 3) plays at (2, 1, 3).
    Perform([this] { ParticleStore::Instance()->PlayParticle(m_ParticleIndex, transform()->Position() + m_Offset); });
}

void ParticlePoolAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_ParticleIndex < 0, "Particle Index must be greater than or equal to 0");
}

void AttentionParticleAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    Perform([this] {
        ParticleStore::Instance()->PlayExclamationParticle(transform()->Position());
        AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->Attention(), this);
    });
}

void NPCAnimateAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        // The enum value's name is the trigger's name, so VariantA sets the trigger "VariantA",
        // and renaming a value means renaming its trigger. Without an animator, Perform isn't
        // reached.
        Perform([&] { animator->SetTrigger(EnumName(m_Animation)); });
    }
}

} // namespace Tovemark::Games::Brantlow::Game
