#pragma once

#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

/// Something that Services starts and hands out. It lives for the rest of the run.
class IService {
public:
    virtual ~IService() = default;

    /// Whether it has finished starting. Any thread.
    virtual bool IsInitialized() const = 0;
    /// Called once for each attempt to start up.
    virtual void Initialize() = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
