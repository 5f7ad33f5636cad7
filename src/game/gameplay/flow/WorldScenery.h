#pragma once

#include "game/foundation/Sender.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/model/GameState.h"

namespace Tovemark::Games::Brantlow::Game {

/// The setting of the world being played. Of its children, those named after a world's key ("A", "Z") are the
/// settings, and only the one of the current level's world is active; the others, such as the ground, always are.
/// A world without a setting of its own keeps the one that is shown.
class WorldScenery : public SuperBehaviour {
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override { ShowCurrentWorld(); }
    void OnGameStateChanged(const Sender&, GameState state);

    void ShowCurrentWorld() const;
};

} // namespace Tovemark::Games::Brantlow::Game
