#pragma once

#include "app/Options.h"

#include <memory>

namespace Tovemark::App {

class OfflineGamesService;

/// Makes the game behave as that platform: its console type and its services, which it creates but does not start.
/// Gives the games service that they stand on. After the engine has started and the settings are in.
std::shared_ptr<OfflineGamesService> InstallProfile(Profile profile);

/// On the phone the mouse acts as a finger; on the desktop the game begins in keyboard mode.
void StartProfileInput(Profile profile);

} // namespace Tovemark::App
