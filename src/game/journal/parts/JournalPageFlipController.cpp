/*
 * Keeps the two arrows in step with the journal state and merges presses and swipes into OnFlip.
 * The subscriptions live until Dispose clears them.
 */
#include "game/journal/parts/JournalPageFlipController.h"

#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

JournalPageFlipController::JournalPageFlipController(JournalPageFlip& pageBack, JournalPageFlip& pageNext,
                                                     JournalState& journalState)
    : m_state(&journalState), m_pageBack(&pageBack), m_pageNext(&pageNext) {
    // One handler serves all three state signals, whatever they pass. It is not run here, so the
    // arrows first follow the state at the next signal or a direct call to UpdateVisibility.
    const auto update = BindIgnoringArguments(this, &JournalPageFlipController::UpdateVisibility);
    m_subscriptions.Add(m_state, &JournalState::OnChapterChanged, update);
    m_subscriptions.Add(m_state, &JournalState::OnSpreadChanged, update);
    m_subscriptions.Add(m_state, &JournalState::OnLockMapChanged, update);
    m_subscriptions.Add(m_pageBack, &JournalPageFlip::OnPress, Bind(this, &JournalPageFlipController::OnFlipBack));
    m_subscriptions.Add(m_pageNext, &JournalPageFlip::OnPress, Bind(this, &JournalPageFlipController::OnFlipNext));
    m_subscriptions.Add(UIInputManager::OnSwipe, Bind(this, &JournalPageFlipController::OnSwipe));
}

void JournalPageFlipController::UpdateVisibility() {
    m_pageBack->SetIsVisible(m_state->CanTurnBack());
    m_pageNext->SetIsVisible(m_state->CanTurnForward());
}

void JournalPageFlipController::OnSwipe(const Sender&, Direction1D direction) const {
    // Swiping right goes back, as if dragging the page over. Visibility is tested here because a
    // swipe bypasses the button and its own check.
    if (direction == Direction1D::Right && m_pageBack->IsVisible()) {
        OnFlipBack();
    } else if (direction == Direction1D::Left && m_pageNext->IsVisible()) {
        OnFlipNext();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
