#pragma once

#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

/// Applies the saved graphics settings to the engine. Main thread.
class SettingsHelper {
public:
    static void ApplyGraphicSettings();

    static void ApplyQualitySettings();
    /// Only the desktop has a choice; everywhere else the game fills the screen.
    static void ApplyWindowSettings();
    static void ApplyEffectSettings();
};

} // namespace Tovemark::Games::Brantlow::Game
