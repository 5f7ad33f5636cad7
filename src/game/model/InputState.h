#pragma once

#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Keeps the press that closes a menu from also reaching gameplay, for the rest of that frame.
class InputState {
public:
    static bool IsInvalidated() { return m_invalidated; }
    static void Invalidate() { m_invalidated = true; }
    static void Tick() { m_invalidated = false; }

private:
    static inline bool m_invalidated = false;
};

} // namespace Tovemark::Games::Brantlow::ORM
