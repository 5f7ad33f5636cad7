#pragma once

#include "engine/core/Enum.h"

namespace Tovemark::Engine {

/// Level data stores these as numbers: do not reorder them.
NAMED_ENUM(Ease, int, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
           OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce, Flash, InFlash, OutFlash, InOutFlash, INTERNAL_Zero, INTERNAL_Custom);

/// The eased fraction at `t`, which is clamped to 0..1; the result is not. Unset and INTERNAL_Custom are OutQuad, and
/// INTERNAL_Zero is at its end at once.
float Evaluate(Ease ease, float t);

} // namespace Tovemark::Engine
