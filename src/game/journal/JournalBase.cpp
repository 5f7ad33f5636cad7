#include "game/journal/JournalBase.h"

#include "game/journal/pages/JournalPageFactory.h"
#include "game/platform/input/ControllerManager.h"

namespace Tovemark::Games::Brantlow::UI {

void JournalBase::OnCreate() {
    m_state.OnChapterChanged += Bind(this, &JournalBase::OnChapterChanged);
    m_state.OnSpreadChanged += Bind(this, &JournalBase::OnSpreadChanged);
    BookScreen::OnCreate();
    m_nextButton = m_root->Find<ButtonElement>("NextButton");
}

void JournalBase::OnActivate() {
    BookScreen::OnActivate();
    m_whileActive.Add(m_nextButton, &ButtonElement::OnPress, Bind(this, &JournalBase::OnNext));
    m_whileActive.Add(ControllerManager::OnInputModeChanged,
                      BindIgnoringArguments(this, &JournalBase::UpdateNextButton));
}

void JournalBase::OnDestroyed() {
    if (m_spreadController) {
        m_spreadController->Dispose();
    }
    BookScreen::OnDestroyed();
}

bool JournalBase::Open() {
    if (!BookScreen::Open()) {
        return false;
    }
    RefreshPagesImmediate();
    return true;
}

void JournalBase::RefreshPagesImmediate() {
    m_ignoreNextAnimation = true;
    InitializeState();
    UpdatePages();
    m_animController->Flip(Direction1D::None);
}

void JournalBase::OnSpreadChanged(const Sender&, int newPage) {
    // The new spread may move the state to its other side.
    const Direction1D direction = m_state.NavigationDirection();
    LastOpened().pageInChapter = newPage;
    UpdatePages();
    if (!std::exchange(m_ignoreNextAnimation, false)) {
        m_animController->Flip(direction);
    }
}

void JournalBase::UpdatePages() {
    const JournalChapter chapter = GetJournalChapter(m_state.Chapter());
    const auto pageAt = [&](int side) {
        const int index = 2 * m_state.SpreadInChapter() + side;
        return index < std::ssize(chapter.Pages()) ? chapter.Pages()[index] : JournalPage();
    };
    const JournalPage left = pageAt(0);
    const JournalPage right = pageAt(1);
    const auto [elementL, elementR] = BuildPages(left.Layout(), right.Layout());

    DropSpread();
    m_spreadController = JournalPageFactory::Create(
        *elementL, *elementR, left, right, m_state, Bind(this, &JournalBase::OnRequestFocus),
        Bind(this, [this](const Sender&, Direction1D direction) { m_state.NavigatePage(direction); }), this);
    UpdateNextButton();
    RestartAnimations(Animations());
}

void JournalBase::DropSpread() {
    if (m_spreadController) {
        m_spreadController->Dispose();
        // It may be the one that asked for the turn, and still be running.
        FreeAtFrameEnd(std::move(m_spreadController));
    }
}

Routine JournalBase::Animations() {
    co_await m_spreadController->Animate();
    co_await m_tabController->AnimateUnlockTab();
}

void JournalBase::OnTabPressed(const Sender&, char chapter) {
    if (IsInteractable()) {
        m_state.Set(chapter, 0);
    }
}

void JournalBase::OnPageFlip(const Sender&, Direction1D direction) {
    if (IsInteractable()) {
        m_state.NavigateSpread(direction);
    }
}

void JournalBase::OnNext() {
    if (m_nextButton->IsVisible()) {
        OnPageFlip(this, Direction1D::Right);
    }
}

void JournalBase::OnNavigate2D(const Sender&, Direction2D direction) {
    if (direction != Direction2D::None && IsInteractable() && m_spreadController) {
        m_spreadController->Navigate2D(direction);
    }
}

void JournalBase::OnRequestFocus(const Sender&, Direction1D activePage) {
    if (IsInteractable()) {
        m_state.Set(activePage);
    }
}

void JournalBase::UpdateNextButton() {
    if (m_nextButton) {
        m_nextButton->SetIsVisible(m_spreadController && m_spreadController->ShowsNextButton() &&
                                   m_state.CanTurnForward() && ControllerManager::InputMode() == InputMode::Touch);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
