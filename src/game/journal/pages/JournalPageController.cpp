/*
 * Ties a page's controller to the shared state and provides the cover for locked pages. Input goes
 * out as signals: the active side asks to leave the page, the other side asks for focus, and
 * neither is sent while the state takes no input. SetPageLocked gives the page element to a nested
 * JournalPageControllerUnlock, which replaces the content, and Dispose reaches that controller
 * too.
 */
#include "game/journal/pages/JournalPageController.h"

#include "game/content/LevelStore.h"
#include "game/journal/pages/PageTemplates.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UIInputManager.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

JournalPageController::JournalPageController(const PageContext& context)
    : m_pageElement(context.pageElement.shared_from_this()), m_state(&context.state), m_direction(context.direction),
      m_owner(context.owner) {
    m_subscriptions.Add(m_state, &JournalState::OnActivePageChanged,
                        Bind(this, &JournalPageController::OnActivePageChanged));
}

Ref<Transform> JournalPageController::transform() const {
    return m_owner ? m_owner->transform() : throw std::logic_error("Owner is null, cannot get transform.");
}

bool JournalPageController::IsInteractable() const {
    return m_owner ? m_owner->IsInteractable()
                   : throw std::logic_error("Owner is null, cannot determine if interactable.");
}

bool JournalPageController::Navigate2D(Direction2D direction) {
    if (!m_state->IsInteractable()) {
        return false;
    }
    (IsActive() ? OnNavigateAway : OnRequestFocus).Invoke(this, ToDirection1D(direction));
    return true;
}

// Each controller compares the state's active side with its own, so the direction that is sent is
// not needed.
void JournalPageController::OnActivePageChanged(const Sender&, Direction1D) {
    if (m_state->IsInteractable()) {
        IsActive() ? OnFocus() : OnBlur();
    }
}

void JournalPageController::Dispose() {
    m_subscriptions.Clear();
    if (m_unlockController) {
        m_unlockController->Dispose();
    }
}

// Only the first call's levelMax and layout count; a later call just fills the page again. The
// nested controller gets no owner, so its transform and IsInteractable would throw.
void JournalPageController::SetPageLocked(int levelMax, PageLayout layout) {
    if (!m_unlockController) {
        m_unlockController = std::make_unique<JournalPageControllerUnlock>(
            PageContext{*m_pageElement, *m_state, m_direction}, levelMax, layout);
    }
    m_unlockController->Initialize();
}

void JournalPageController::LockUntilWorldIsDone(char world) {
    const int* levelMax = LevelStore::Instance()->WorldStatsCache()->WorldProgressLevelCountsMax().Find(world);
    // A world without an entry gives -1, which hides the progress text.
    SetPageLocked(levelMax ? *levelMax : -1, PageLayout::Locked);
}

void JournalPageController::TurnOnSubmit() {
    m_subscriptions.Add(UIInputManager::OnPressed, Bind(this, &JournalPageController::OnInputPressed));
}

void JournalPageController::OnInputPressed(const Sender&, InputType inputType) const {
    if (inputType == InputType::Submit && IsActive() && m_state->IsInteractable()) {
        // Right is sent from either side of the spread, so Submit goes onward from a left page as
        // well.
        OnNavigateAway.Invoke(this, Direction1D::Right);
    }
}

void JournalPageControllerUnlock::Initialize() {
    // Emptied first, since SetPageLocked can call this again on a page that already holds the
    // template.
    m_pageElement->Clear();
    PageTemplates::CloneInto(*m_pageElement, m_layout);
    const Ref<LocalizedLabel> label = m_pageElement->Find<LocalizedLabel>("UnlockText");
    if (!label) {
        return;
    }
    if (m_direction == Direction1D::Right) {
        label->SetStyle(Style::Scale, StyleHelper::ScaleFlipX);
    }
    label->SetDisplayed(m_levelMax != -1);
    // The page is locked, so whatever the total says, something is still missing.
    const int progress = LevelStore::Instance()->WorldStatsCache()->TotalProgressLevels();
    // With 10 needed, a total of 4 gives 4 and a total of 12 gives 9. The outer max keeps a
    // levelMax of -1 or 0 from giving a negative number.
    label->SetParams({std::max(0, std::min(progress, m_levelMax - 1)), m_levelMax});
}

} // namespace Tovemark::Games::Brantlow::UI
