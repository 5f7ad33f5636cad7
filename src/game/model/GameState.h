#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

NAMED_ENUM(GameState, int, MainMenu, LevelSelect, HowTo, Settings, LevelLoading, GameScene, ScoreState, FailState,
           PauseMenu, Credits, Attraction, GameModeSelect = 12);

/// Adventure is the story; Hermes is a world played against the clock.
NAMED_ENUM(GameMode, int, Adventure, Hermes);

inline namespace GameModeExtensions {

constexpr bool HasTimer(GameMode mode) {
    return mode == GameMode::Hermes;
}

constexpr bool HasInfiniteShoes(GameMode mode) {
    return mode == GameMode::Hermes;
}

constexpr bool ShouldSkipLevels(GameMode mode) {
    return mode == GameMode::Hermes;
}

} // namespace GameModeExtensions
} // namespace Tovemark::Games::Brantlow::ORM
