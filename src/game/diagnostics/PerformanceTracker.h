#pragma once

#include "game/Prelude.h"

#include <cstdint>

namespace Tovemark::Games::Brantlow::Game {

/// Marks places worth measuring. It records nothing.
class PerformanceTracker {
public:
    static void KeepTrack(std::uint16_t /*identifier*/, bool /*recordTime*/) {}
};

} // namespace Tovemark::Games::Brantlow::Game
