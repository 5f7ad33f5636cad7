#pragma once

#include "game/Prelude.h"

#include <string>

namespace Tovemark::Games::Brantlow::Game {

/// Deals out made-up player names at random, none twice. Once all are used they come again with a number.
class DummyNameProvider {
public:
    static std::string GetNextName();
    static void ResetGeneratedNames();
    /// Offers every name not yet used, with the suffix when it is above 0.
    static void RebuildAvailableNames(int overflowSuffix);
};

} // namespace Tovemark::Games::Brantlow::Game
