#pragma once

#include "game/platform/services/IAuthService.h"
#include "game/platform/services/IPlatformService.h"
#include "game/save/storage/ISaveService.h"

namespace Tovemark::Games::Brantlow::Game {

/// Hands out the one instance of each service and sequences their start-up: sign-in, platform and storage, then
/// localization, the save game and analytics. Main thread, except where noted.
class Services {
public:
    /// The implementations, which the launcher's profile chooses.
    struct Set {
        std::unique_ptr<IAuthService> auth;
        std::unique_ptr<IPlatformService> platform;
        std::unique_ptr<ISaveService> save;
    };

    /// Before the first scene.
    static void CreateAtLoad(Set services);

    /// These begin the start-up when need be, and do not wait for it.
    static IAuthService& Auth();
    static IPlatformService& Platform();
    /// Any thread.
    static ISaveService& Save();
    /// The platform's boards when it has any, else the local ones.
    static ILeaderboardService& Leaderboards();

    static bool IsInitialized();
    /// Begins the start-up, unless it is done or under way. After a failed one it starts over.
    static void Initialize();
    /// Once a frame; nothing until the start-up is done.
    static void Tick();
    /// Any thread; returns after the action has run.
    static void RunOnMainThread(const std::function<void()>& action) { Threads::Send(action); }

    static void Destroy();
    static void Reset() {}
};

} // namespace Tovemark::Games::Brantlow::Game
