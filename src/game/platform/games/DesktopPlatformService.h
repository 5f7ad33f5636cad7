#pragma once

#include "engine/assets/Config.h"
#include "engine/os/Links.h"
#include "game/platform/games/GamesPlatformService.h"

namespace Tovemark::Games::Brantlow::Game {

/// The desktop: achievements, and a store page in the browser. It has no boards, so the local ones serve.
class DesktopPlatformService : public GamesPlatformService {
public:
    using GamesPlatformService::GamesPlatformService;

    bool LeaderboardsSupported() const override { return false; }
    bool OpenStorePage() override { return Links::Open(Config::Get("links.store")); }
};

} // namespace Tovemark::Games::Brantlow::Game
