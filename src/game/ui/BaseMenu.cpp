/*
 * Fades a full-screen menu in or out, and starts the follow-up routine only when the fade reports
 * that something changed.
 */
#include "game/ui/BaseMenu.h"

namespace Tovemark::Games::Brantlow::UI {

void BaseMenu::OnCreate() {
    if (GetComponent<ScreenDocument>()) {
        TakeDocument("base-menu--hidden");
    }
}

bool BaseMenu::Open() {
    if (!FadeIn()) {
        return false;
    }
    // Open returns at once; m_lockInteraction is cleared LOCK_SECONDS later.
    StartRoutine(UnlockafterDelay(LOCK_SECONDS));
    return true;
}

bool BaseMenu::Close() {
    if (!FadeOut()) {
        return false;
    }
    StartRoutine(DisableAfterCloseAnimation());
    return true;
}

Routine BaseMenu::UnlockafterDelay(float delay) {
    co_await Yield::WaitSecondsRealtime(delay);
    m_lockInteraction = false;
}

} // namespace Tovemark::Games::Brantlow::UI
