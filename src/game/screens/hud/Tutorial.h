#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::UI {

/// The first lesson: swing high, then throw far.
class Tutorial : public SuperBehaviour {
public:
    static inline Signal<> OnTutorialCompleted;

    void Open() {
        s_open = this;
        m_hasSwung = false;
    }

    static void ReportSwingAngle(float angle) {
        if (s_open && angle > 60 && angle < 300) {
            s_open->m_hasSwung = true;
        }
    }

    static void ReportShoePosition(Vec3 position) {
        if (s_open && s_open->m_hasSwung && position.x > 13) {
            std::exchange(s_open, nullptr)->CallLater(0.5f, [] { OnTutorialCompleted.Invoke(); });
        }
    }

private:
    static inline Ref<Tutorial> s_open;
    bool m_hasSwung = false;
};

} // namespace Tovemark::Games::Brantlow::UI
