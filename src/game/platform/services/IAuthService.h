#pragma once

#include "engine/core/Task.h"
#include "game/platform/services/IService.h"

namespace Tovemark::Games::Brantlow::Game {

/// The signed-in player. Main thread.
class IAuthService : public IService {
public:
    virtual std::string Username() const = 0;
    virtual std::string UserID() const = 0;
    virtual bool IsAuthenticated() const = 0;

    virtual void Tick() = 0;
    /// True when the player is, or becomes, signed in.
    virtual Task<bool> EnsureAuthenticatedAsync() = 0;
    /// Runs an interactive sign-in now, unless the service refuses to prompt.
    virtual Task<bool> ForceReauthenticateAsync() = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
