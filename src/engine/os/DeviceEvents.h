#pragma once

namespace Tovemark::Engine {

/// What the desktop has to tell the game. Main thread.
class DeviceEvents {
public:
    /// Handles everything that has happened since the last call.
    static void Poll();
};

} // namespace Tovemark::Engine
