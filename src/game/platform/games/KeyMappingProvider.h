#pragma once

#include "game/platform/games/IInputMappingClient.h"

namespace Tovemark::Games::Brantlow::Game {

/// The overlay's identifiers of the actions.
enum class InputEventIds {
    MoveLeft,
    MoveRight,
    TurnLeft,
    TurnRight,
    Shoot,
    Replay,
    PauseGameplay,
    NavigateUp = 10,
    NavigateDown,
    NavigateLeft,
    NavigateRight,
    Submit,
    Cancel,
    Option,
    Action,
    PauseMenu
};

/// Describes the default keys to the player. The real bindings are in the input action maps.
class KeyMappingProvider : public IInputMappingProvider {
public:
    static const KeyGroup GameplayGroup;
    static const KeyGroup MenuActionsGroup;
    static const KeyGroup UiNavigationGroup;
    static const KeyMap Map;
    static const KeyContext GameplayContext;
    static const KeyContext MenuContext;

    const KeyMap& OnProvideInputMap() const override { return Map; }
};

} // namespace Tovemark::Games::Brantlow::Game
