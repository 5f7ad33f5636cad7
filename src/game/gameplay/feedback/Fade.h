#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/DecalProjector.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

/// Brings a decal evenly from its present strength to another; without a duration, at once.
inline Routine Fade(Ref<DecalProjector> projector, float target, float duration) {
    const float start = projector->FadeFactor();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        projector->SetFadeFactor(Lerp(start, target, elapsed / duration));
        co_await Yield::NextFrame;
    }
    projector->SetFadeFactor(target);
}

} // namespace Tovemark::Games::Brantlow::Game
