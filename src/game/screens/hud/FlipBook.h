#pragma once

#include "engine/ui/Element.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::UI {

/// Three drawings on top of each other, of which one shows.
struct FlipBook {
    static constexpr int FRAMES = 3;

    /// A player who has switched effects off sees only the first.
    static bool IsAnimated() { return SaveGame::Settings()->EffectMode() != EffectMode::None; }

    /// A number that is no frame's hides them all.
    void Show(int frame) const {
        for (int i = 0; i < FRAMES; ++i) {
            frames.at(i)->SetStyle(Style::Opacity, i == frame ? 1.f : 0.f);
        }
    }

    std::array<Ref<Element>, FRAMES> frames;
};

} // namespace Tovemark::Games::Brantlow::UI
