#pragma once

#include "engine/core/Task.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

struct AsyncUtils {
    /// Polls until the condition holds (true) or the poll intervals add up to the time-out (false).
    static Task<bool> WaitUntilAsync(std::function<bool()> condition, float timeoutSeconds, int pollIntervalMs) {
        const float interval = static_cast<float>(pollIntervalMs) / 1000;
        for (float elapsed = 0; !condition(); elapsed += interval) {
            if (elapsed >= timeoutSeconds) {
                co_return false;
            }
            co_await Delay(interval);
        }
        co_return true;
    }
};

} // namespace Tovemark::Games::Brantlow::Game
