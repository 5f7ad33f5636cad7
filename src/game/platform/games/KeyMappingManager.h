#pragma once

#include "game/platform/games/IPhoneShell.h"

namespace Tovemark::Games::Brantlow::Game {

/// Keeps the key overlay in step with the game state when the phone game runs on a PC, and does nothing elsewhere.
/// Failures are logged and the game goes on without it. Main thread.
class KeyMappingManager {
public:
    static constexpr std::string_view PlayGamesPCFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

    /// The shell must outlive Shutdown, which runs at quit.
    static void Initialize(IPhoneShell& shell);
    static bool IsRunningOnPlayGamesPC(const IPhoneShell& shell);
    static void Shutdown();
};

} // namespace Tovemark::Games::Brantlow::Game
