#pragma once

#include "engine/render/EdgeEffect.h"
#include "game/save/records/SettingsEnums.h"

namespace Tovemark::Games::Brantlow::ORM {

class EdgeShaderHelper {
public:
    /// Low holds the ink lines still; None also straightens them.
    static void UpdateEffectMode(EffectMode mode) {
        const bool still = mode == EffectMode::None || mode == EffectMode::Low;
        EdgeEffect::ChangesPerSecondOverride = still ? std::optional(0) : std::nullopt;
        EdgeEffect::SketchEdgesOverride = mode == EffectMode::None ? std::optional(false) : std::nullopt;
    }
};

} // namespace Tovemark::Games::Brantlow::ORM
