#pragma once

#include "game/journal/JournalState.h"
#include "game/journal/parts/JournalTab.h"

namespace Tovemark::Games::Brantlow::UI {

/// Keeps the two tab bars in step with the book. Every chapter has a tab in each, and shows the left one once the
/// book is past the chapter's first spread.
class JournalTabController : public Object {
public:
    /// Passes the chapter.
    Signal<char> OnTabPressed;

    JournalTabController(const Element& leftTabBarRoot, const Element& rightTabBarRoot, JournalState& journalState);

    void UpdateChapter();
    void UpdateLocks();
    void UpdateUnlocks();
    /// Shows the unlocks that the player has not seen, one after another.
    Routine AnimateUnlockTab();
    void Dispose() { m_subscriptions.Clear(); }

private:
    using Tabs = OrderedMap<char, Ref<JournalTab>>;

    Tabs Adopt(const Element& bar, Direction1D side);
    /// The left tabs, and those on the right that have one.
    std::vector<Ref<JournalTab>> PairedTabs() const;
    void OnTabPressedHandler(const Sender& sender, Direction1D);

    Ref<JournalState> m_state;
    Subscriptions m_subscriptions;
    Tabs m_leftTabsByChapter;
    Tabs m_rightTabsByChapter;
};

} // namespace Tovemark::Games::Brantlow::UI
