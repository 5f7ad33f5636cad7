/*
 * Collects the tabs of both bars by chapter and pushes the journal state's chapter, locks and
 * unlocks onto them whenever the matching signal fires. Each update walks the paired tabs and sets
 * them afresh from the state. Presses travel the other way: a tab's own signal is raised again
 * here with its chapter.
 */
#include "game/journal/parts/JournalTabController.h"

namespace Tovemark::Games::Brantlow::UI {

// Adopt already adds to m_subscriptions while the maps are being initialised, so that member must
// stay declared before both maps.
JournalTabController::JournalTabController(const Element& leftTabBarRoot, const Element& rightTabBarRoot,
                                           JournalState& journalState)
    : m_state(&journalState), m_leftTabsByChapter(Adopt(leftTabBarRoot, Direction1D::Left)),
      m_rightTabsByChapter(Adopt(rightTabBarRoot, Direction1D::Right)) {
    const auto updateChapter = BindIgnoringArguments(this, &JournalTabController::UpdateChapter);
    m_subscriptions.Add(m_state, &JournalState::OnChapterChanged, updateChapter);
    m_subscriptions.Add(m_state, &JournalState::OnSpreadChanged, updateChapter);
    m_subscriptions.Add(m_state, &JournalState::OnLockMapChanged,
                        BindIgnoringArguments(this, &JournalTabController::UpdateLocks));
    m_subscriptions.Add(m_state, &JournalState::OnUnlockMapChanged,
                        BindIgnoringArguments(this, &JournalTabController::UpdateUnlocks));
}

JournalTabController::Tabs JournalTabController::Adopt(const Element& bar, Direction1D side) {
    Tabs tabs;
    for (const Ref<JournalTab>& tab : bar.FindAll<JournalTab>()) {
        tab->SetDirection(side);
        tabs.Set(tab->Chapter(), tab);
        m_subscriptions.Add(tab, &JournalTab::OnPress, Bind(this, &JournalTabController::OnTabPressedHandler));
    }
    return tabs;
}

std::vector<Ref<JournalTab>> JournalTabController::PairedTabs() const {
    std::vector<Ref<JournalTab>> tabs;
    for (const auto& [chapter, left] : m_leftTabsByChapter) {
        tabs.push_back(left);
        if (const Ref<JournalTab>* right = m_rightTabsByChapter.Find(chapter)) {
            tabs.push_back(*right);
        }
    }
    return tabs;
}

void JournalTabController::UpdateChapter() {
    for (const Ref<JournalTab>& tab : PairedTabs()) {
        const bool isCurrent = tab->Chapter() == m_state->Chapter();
        // With the book on the first spread of '2', tab '1' is passed and '2' is not, so '1' shows
        // on the left and '2' on the right. From the next spread on, '2' counts as passed and
        // moves to the left.
        const bool isPassed = isCurrent ? !m_state->IsFirstSpreadInChapter() : tab->Chapter() < m_state->Chapter();
        tab->SetIsActive(isCurrent);
        tab->SetIsHidden(isPassed != (tab->Direction() == Direction1D::Left));
    }
}

void JournalTabController::UpdateLocks() {
    for (const Ref<JournalTab>& tab : PairedTabs()) {
        tab->SetIsLocked(m_state->IsLocked(tab->Chapter()));
    }
}

void JournalTabController::UpdateUnlocks() {
    for (const Ref<JournalTab>& tab : PairedTabs()) {
        tab->SetIsUnlocked(m_state->IsUnlocked(tab->Chapter()));
    }
}

// Takes only chapters whose two tabs both still await their unlock. The routine holds references
// into the left map across each wait, so the controller must outlive it and the map must not
// change meanwhile.
Routine JournalTabController::AnimateUnlockTab() {
    for (const auto& [chapter, left] : m_leftTabsByChapter) {
        const Ref<JournalTab>* right = m_rightTabsByChapter.Find(chapter);
        if (!right || left->IsUnlocked() || (*right)->IsUnlocked()) {
            continue;
        }
        // The left tab just takes the flag, so that the pair agrees; the right one plays the
        // sequence and records the world.
        left->Unlock(true);
        // A locked tab gives 0 and is passed over without a wait.
        if (const float duration = (*right)->Unlock(false); duration > 0) {
            co_await Yield::WaitSeconds(duration);
        }
    }
}

void JournalTabController::OnTabPressedHandler(const Sender& sender, Direction1D) {
    if (const Ref<JournalTab> tab = sender.As<JournalTab>()) {
        OnTabPressed.Invoke(tab, tab->Chapter());
    }
}

} // namespace Tovemark::Games::Brantlow::UI
