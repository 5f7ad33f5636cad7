#pragma once

#include "game/foundation/Signal.h"

namespace Tovemark::Games::Brantlow::UI {

class TouchOverlay {
public:
    static inline Signal<> OnShoot;
    static float SwingValue() { return 0; }
};

} // namespace Tovemark::Games::Brantlow::UI
