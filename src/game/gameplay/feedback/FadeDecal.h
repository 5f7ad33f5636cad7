#pragma once

#include "engine/render/DecalProjector.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// A guideline on the ground or a wall. It fades in when first shown, and its fading out is for good.
class FadeDecal : public SuperBehaviour {
public:
    static void Describe(Type<FadeDecal>& type);

    void EnableGuideline();
    void DisableGuideline();
    /// Takes whether the line is there now.
    void ToggleLine(bool isLine) { isLine ? DisableGuideline() : EnableGuideline(); }

private:
    void OnActivate() override;
    void OnFirstFrame() override;

    Routine DisableLater();
    Routine FadeOutAndDestroy();

    Ref<Material> decalMaterial;
    float opacity = 1;
    float fadeInDuration = 0;
    bool enableAutoFade = false;
    float delay = 0;
    float fadeOutDuration = 0;
    Ref<DecalProjector> decalProjector;
    RoutineHandle m_fadeIn;
    RoutineHandle m_fadeOut;
};

} // namespace Tovemark::Games::Brantlow::Game
