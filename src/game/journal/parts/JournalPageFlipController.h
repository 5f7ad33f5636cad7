#pragma once

#include "game/journal/JournalState.h"
#include "game/journal/parts/JournalPageFlip.h"

namespace Tovemark::Games::Brantlow::UI {

/// Shows each corner arrow while there is a spread that way, and turns their presses and swipes into one request.
class JournalPageFlipController : public Object {
public:
    /// Left is back.
    Signal<Direction1D> OnFlip;

    JournalPageFlipController(JournalPageFlip& pageBack, JournalPageFlip& pageNext, JournalState& journalState);

    void UpdateVisibility();
    void Dispose() { m_subscriptions.Clear(); }

private:
    void OnFlipBack() const { OnFlip.Invoke(this, Direction1D::Left); }
    void OnFlipNext() const { OnFlip.Invoke(this, Direction1D::Right); }
    void OnSwipe(const Sender&, Direction1D direction) const;

    Ref<JournalState> m_state;
    Ref<JournalPageFlip> m_pageBack;
    Ref<JournalPageFlip> m_pageNext;
    Subscriptions m_subscriptions;
};

} // namespace Tovemark::Games::Brantlow::UI
