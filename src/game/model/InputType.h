#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The game's logical input actions.
NAMED_ENUM(InputType, int, None, Submit, Cancel, Option, Action, ShoulderL, ShoulderR, Menu, Replay, Shoot, SwingL,
           SwingR);

class InputTypeExtensions {
public:
    /// Both are empty for an input that cannot be rebound. "Swing[2]" is binding 2 of the action "Swing".
    struct ActionName {
        std::string map;
        std::string action;
    };

    static ActionName InputActionName(InputType type);
    /// The path of its default key; empty for None.
    static std::string DefaultMapping(InputType type);
    /// Whether its glyph depends on the input mode.
    static bool IsModeSpecific(InputType type) { return type != InputType::SwingL && type != InputType::SwingR; }
};

} // namespace Tovemark::Games::Brantlow::ORM
