/*
 * Fades a decal in on its first frame, and out on request or after a delay. Both directions run
 * the shared Fade routine on the same projector, and fading out ends in destroying the object.
 * Each direction keeps a handle to its latest routine.
 */
#include "game/gameplay/feedback/FadeDecal.h"

#include "game/gameplay/feedback/Fade.h"

namespace Tovemark::Games::Brantlow::Game {

void FadeDecal::Describe(Type<FadeDecal>& type) {
    type.Field("decalMaterial", &FadeDecal::decalMaterial)
        .Field("opacity", &FadeDecal::opacity)
        .Field("fadeInDuration", &FadeDecal::fadeInDuration)
        .Field("enableAutoFade", &FadeDecal::enableAutoFade)
        .Field("delay", &FadeDecal::delay)
        .Field("fadeOutDuration", &FadeDecal::fadeOutDuration)
        .Method("EnableGuideline", &FadeDecal::EnableGuideline)
        .Method("DisableGuideline", &FadeDecal::DisableGuideline);
}

void FadeDecal::OnActivate() {
    // The delay counts from activation and so includes the fade-in: with a delay of 5 and a
    // fade-in of 1, the line stands at full strength for about 4 seconds.
    if (enableAutoFade) {
        StartRoutine(DisableLater());
    }
}

void FadeDecal::OnFirstFrame() {
    decalProjector = GetComponent<DecalProjector>();
    if (decalProjector) {
        decalProjector->SetSharedMaterial(decalMaterial);
        EnableGuideline();
    }
}

void FadeDecal::EnableGuideline() {
    // The projector is looked up on the first frame; a call before that does nothing.
    if (decalProjector) {
        // Two fade-ins at once would both write the factor each frame and make it jump.
        m_fadeIn.Stop();
        m_fadeIn = StartRoutine(Fade(decalProjector, opacity, fadeInDuration));
    }
}

void FadeDecal::DisableGuideline() {
    if (decalProjector) {
        m_fadeOut.Stop();
        m_fadeOut = StartRoutine(FadeOutAndDestroy());
    }
}

Routine FadeDecal::DisableLater() {
    co_await Yield::WaitSeconds(delay);
    DisableGuideline();
}

Routine FadeDecal::FadeOutAndDestroy() {
    co_await Fade(decalProjector, 0, fadeOutDuration);
    Destroy(sceneObject(), fadeOutDuration);
}

} // namespace Tovemark::Games::Brantlow::Game
