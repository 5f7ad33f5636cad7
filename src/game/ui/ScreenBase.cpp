/*
 * Carries out the opening and closing that screens share. TakeDocument has to run first, as it
 * sets the root that the others use. FadeIn and FadeOut switch m_isOpen and the opacity, and
 * DisableAfterCloseAnimation later stops a closed screen from being displayed.
 */
#include "game/ui/ScreenBase.h"

#include "game/ui/PlatformStyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {

void ScreenBase::TakeDocument(std::string_view hiddenClass) {
    m_document = GetComponent<ScreenDocument>();
    PlatformStyleHelper::ApplyToDocument(m_document);
    m_root = m_document->Root();
    m_root->SetDisplayed(false);
    m_root->SetStyle(Style::Opacity, 0);
    // The inline styles hide the root by now, so it does not show when the class goes.
    m_root->RemoveClass(hiddenClass);
}

bool ScreenBase::FadeIn() {
    if (m_isOpen) {
        return false;
    }
    m_lockInteraction = m_isOpen = true;
    m_root->SetDisplayed(true);
    m_root->SetStyle(Style::Opacity, 1);
    return true;
}

bool ScreenBase::FadeOut() {
    if (!std::exchange(m_isOpen, false)) {
        return false;
    }
    // The root stays displayed here, or the fade could not be seen.
    m_root->SetStyle(Style::Opacity, 0);
    return true;
}

Routine ScreenBase::DisableAfterCloseAnimation() {
    // Real time, so that a paused game does not hold this up.
    co_await Yield::WaitSecondsRealtime(0.5f);
    // The screen may have been opened again during the wait.
    if (!m_isOpen) {
        m_root->SetDisplayed(false);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
