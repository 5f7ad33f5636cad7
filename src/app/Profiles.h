#pragma once

#include "app/Options.h"

namespace Tovemark::App {

/// Makes the game behave as that platform: its console type and its services. Once, after the engine has started.
void InstallProfile(Profile profile);

} // namespace Tovemark::App
