#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

// Saved as their numbers, so a value read from a file may name no member.
namespace Tovemark::Games::Brantlow::ORM {

NAMED_ENUM(Quality, int, Low, Medium, High);
NAMED_ENUM(WindowMode, int, Fullscreen, Borderless, Window);
NAMED_ENUM(WindowResolution, int, R3840x2160, R2560x1440, R1920x1080, R1600x900, R1366x768, R1920x1200, R1280x800,
           Dynamic);
/// How much decorative animation there is.
NAMED_ENUM(EffectMode, int, None, Low, All);

} // namespace Tovemark::Games::Brantlow::ORM
