/*
 * Builds the constant tables that describe the default keys to the overlay. An action becomes a
 * label, a number and a key; actions are gathered into three groups, and the map and both contexts
 * are made from those groups. Statics in one source file are initialised in order of definition,
 * so the groups have to stay above the tables that use them.
 */
#include "game/platform/games/KeyMappingProvider.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

using Id = InputEventIds;

/// The phone's key codes.
enum Keycode { A = 29, D = 32, E = 33, Q = 45, R = 46, S = 47, W = 51, SPACE = 62, ENTER = 66, ESCAPE = 111 };

// The id goes out as its enum number: NavigateUp is fixed at 10, so Submit, four places later, is
// 14.
KeyAction Key(std::string label, Id id, Keycode keycode) {
    return {std::move(label), static_cast<int>(id), {keycode}};
}

} // namespace

const KeyGroup KeyMappingProvider::GameplayGroup{
    "Gameplay",
    0,
    {Key("Swing Left", Id::MoveLeft, A), Key("Swing Right", Id::MoveRight, D), Key("Turn Left", Id::TurnLeft, Q),
     Key("Turn Right", Id::TurnRight, E), Key("Shoot", Id::Shoot, SPACE), Key("Replay", Id::Replay, R),
     Key("Pause", Id::PauseGameplay, ESCAPE)}};

const KeyGroup KeyMappingProvider::MenuActionsGroup{
    "Menu Actions",
    1,
    {Key("Submit", Id::Submit, ENTER), Key("Cancel", Id::Cancel, ESCAPE), Key("Option", Id::Option, Q),
     Key("Action", Id::Action, E), Key("Pause", Id::PauseMenu, ESCAPE)}};

const KeyGroup KeyMappingProvider::UiNavigationGroup{
    "UI Navigation",
    2,
    {Key("Navigate Up", Id::NavigateUp, W), Key("Navigate Down", Id::NavigateDown, S),
     Key("Navigate Left", Id::NavigateLeft, A), Key("Navigate Right", Id::NavigateRight, D)}};

const KeyMap KeyMappingProvider::Map{.groups = {GameplayGroup, MenuActionsGroup, UiNavigationGroup},
                                     .allowMouseSensitivityAdjustment = true,
                                     .invertMouseMovement = false};

const KeyContext KeyMappingProvider::GameplayContext{
    "Gameplay", "1.0", 0, {GameplayGroup, MenuActionsGroup, UiNavigationGroup}};
// Holds the same groups as the gameplay context, but with the gameplay keys last.
const KeyContext KeyMappingProvider::MenuContext{
    "Menu", "1.0", 1, {MenuActionsGroup, UiNavigationGroup, GameplayGroup}};

} // namespace Tovemark::Games::Brantlow::Game
