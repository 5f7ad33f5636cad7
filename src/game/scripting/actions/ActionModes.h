/*
 * Holds the mode enums that scripted actions choose their behaviour by, and the rule that turns a
 * play mode into a yes or no.
 */
#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

NAMED_ENUM(ActionModeAdd, int, Add, Remove);
NAMED_ENUM(ActionModeBoombox, int, TogglePlay, Muffle, ChangeTrack);
NAMED_ENUM(ActionModeCustom, int, Default, Custom);
NAMED_ENUM(ActionModeEnable, int, Enable, Disable);
NAMED_ENUM(ActionModeForce, int, Force, Torque, ForceAndTorque);
NAMED_ENUM(ActionModeIncrement, int, Add, Subtract, Set);
NAMED_ENUM(ActionModeOther, int, Self, Other, Source);
NAMED_ENUM(ActionModeParent, int, Parent, Unparent);
NAMED_ENUM(ActionModePlayToggle, int, Play, Stop, Toggle);
/// RelativeLegacy takes the offset as the local position to reach.
NAMED_ENUM(ActionModeRelativeMove, int, Absolute = 0, Relative = 3, Target = 2, RelativeLegacy = 1);
// ScaleAction takes Relative as an addition to the present scale, while ImpulseAction and
// SpawnAction take it as the frame of the push.
NAMED_ENUM(ActionModeRelativeNoTarget, int, Absolute, Relative);
NAMED_ENUM(ActionModeRelativeQuaternion, int, Absolute, Relative, RelativeAxis);
NAMED_ENUM(ActionModeSetToggle, int, Set, Toggle);
NAMED_ENUM(ActionModeSFX, int, PlayOneShot, Play, Stop);

// Toggle inverts the present state, so something playing gives false; Play gives true and Stop
// false whatever isPlaying says.
constexpr bool ShouldPlay(ActionModePlayToggle mode, bool isPlaying) {
    return mode == ActionModePlayToggle::Toggle ? !isPlaying : mode == ActionModePlayToggle::Play;
}

} // namespace Tovemark::Games::Brantlow::Game
