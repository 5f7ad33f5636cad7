/*
 * Passes on the level manager's current level, asking afresh on each call, so the one shared
 * instance has no state that could go stale.
 */
#pragma once

#include "game/gameplay/flow/LevelManager.h"

namespace Tovemark::Games::Brantlow::Game {

/// Lets conditions see the level being played.
class GameConditionContext : public IGameConditionContext {
public:
    static const GameConditionContext& Instance() {
        static const GameConditionContext instance;
        return instance;
    }

    Ref<LevelDefinition> CurrentLevel() const override { return LevelManager::Instance()->CurrentLevel(); }
};

} // namespace Tovemark::Games::Brantlow::Game
