#include "game/journal/BookScreen.h"

#include "game/journal/LevelSelectDialog.h"
#include "game/journal/pages/PageTemplates.h"
#include "game/model/GameStateCore.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

/// The root's right edge stays, so its middle moves half as far.
constexpr float ASIDE_OFFSET = 1920;
constexpr float SLIDE_SECONDS = 0.2f;
/// Of a frame's time, what cloning pages ahead may take. A part of a template is never split, so one may run over.
constexpr std::chrono::microseconds STOCKING_BUDGET(250);
/// After a spread comes on, for its turn and its pictures.
constexpr float STOCKING_DELAY = 0.3f;

} // namespace

void BookScreen::OnCreate() {
    BaseMenu::OnCreate();
    const auto part = [this](std::string_view name) -> Element& { return *m_root->Find(name); };
    m_backButton = m_root->Find<ButtonElement>("BackButton");
    m_tabController.emplace(part("TabsL"), part("TabsR"), m_state);
    m_tabController->OnTabPressed += Bind(this, &BookScreen::OnTabPressed);
    m_pageFlipController.emplace(*m_root->Find<JournalPageFlip>("PageBack"), *m_root->Find<JournalPageFlip>("PageNext"),
                                 m_state);
    m_pageFlipController->OnFlip += Bind(this, &BookScreen::OnPageFlip);
    m_animController.emplace(part("BookPageAnim"), part("PageL"), part("PageR"), part("PageLAnim"), part("PageRAnim"));
    m_decorationController.emplace(part("Decoration"), m_state, *this, IsGameMode());
}

void BookScreen::OnActivate() {
    m_whileActive.Add(m_backButton, &ButtonElement::OnPress, Bind(this, &BookScreen::OnCancel));
    m_whileActive.Add(UIInputManager::OnNavigate2D, Bind(this, &BookScreen::OnNavigate2D));
}

bool BookScreen::Open() {
    if (!BaseMenu::Open()) {
        return false;
    }
    // What was cloned for an earlier visit is not kept; what was cloned while the book was closed is its first stock.
    m_pageStock = std::exchange(m_warmStock, {});
    MoveHome();
    return true;
}

void BookScreen::OnDestroyed() {
    m_pageStock.Clear();
    m_warmStock.Clear();
    if (m_decorationController) {
        m_tabController->Dispose();
        m_pageFlipController->Dispose();
        m_animController->Dispose();
        m_decorationController->Dispose();
    }
}

std::pair<Ref<Element>, Ref<Element>> BookScreen::BuildPages(PageLayout left, PageLayout right) {
    const std::shared_ptr<Element> pageL = m_pageStock.Take(left);
    const std::shared_ptr<Element> pageR = m_pageStock.Take(right);
    const auto pages = m_animController->RegisterNewPages(pageL.get(), pageR.get());
    pages.second->SetStyle(Style::Scale, StyleHelper::ScaleFlipX);
    return pages;
}

void BookScreen::StockPages(const std::vector<PageLayout>& layouts) {
    m_pageStock.Expect(layouts);
    m_stocking.Stop();
    if (m_pageStock.HasWork()) {
        m_stocking = StartRoutine(FillStock());
    }
}

void BookScreen::WarmPages(std::function<std::vector<PageLayout>()> layouts) {
    StartRoutine(Warm(std::move(layouts)));
}

Routine BookScreen::Warm(std::function<std::vector<PageLayout>()> layouts) {
    co_await Yield::WaitSecondsRealtime(STOCKING_DELAY);
    m_warmStock.Expect(layouts());
    while (!IsOpen() && m_warmStock.Work(STOCKING_BUDGET)) {
        co_await Yield::NextFrame;
    }
}

Routine BookScreen::FillStock() {
    // The frames that turn a page, or first draw a new one, are the slowest already.
    co_await Yield::WaitSecondsRealtime(STOCKING_DELAY);
    do {
        co_await Yield::Until([this] { return !m_animController->IsFlipping(); });
        co_await Yield::NextFrame;
    } while (m_pageStock.Work(STOCKING_BUDGET));
}

void BookScreen::RestartAnimations(Routine animations) {
    m_animations.Stop();
    m_animations = StartRoutine(OncePagesShow(std::move(animations)));
}

Routine BookScreen::OncePagesShow(Routine animations) {
    // The pages are drawn once before anything moves on them: a sticker only pops in when it has been drawn at no size
    // first, and one that nobody has seen must not be claimed.
    co_await Yield::NextFrame;
    co_await Yield::Until([this] { return m_animController->LivePageL()->GetPanel() != nullptr; });
    co_await Yield::WaitEndOfFrame;
    co_await animations;
}

void BookScreen::OnCancel() {
    if (IsInteractable()) {
        AcknowledgePress(&AudioEvents::UIClick, this);
        GameStateCore::RequestSettingState(this, GameState::MainMenu);
        m_lockInteraction = true;
    }
}

void BookScreen::FollowLevelDialog(std::function<Direction1D()> pickedSide) {
    m_whileActive.Add(LevelSelectDialog::OnCancle, Bind(this, &BookScreen::MoveToZero));
    m_whileActive.Add(LevelSelectDialog::OnCancleImmediate, Bind(this, &BookScreen::MoveToZeroImmediate));
    m_whileActive.Add(LevelSelectDialog::OnLevelSelected, Bind(this, [this, pickedSide] { MoveHide(pickedSide()); }));
}

void BookScreen::MoveAside(Direction1D pickedSide) {
    m_root->SetStyle(Style::Left, pickedSide == Direction1D::Left ? ASIDE_OFFSET : -ASIDE_OFFSET);
    m_backButton->SetIsVisible(false);
    m_lockInteraction = true;
}

void BookScreen::MoveHome() {
    m_root->SetStyle(Style::Left, Length::Percent(0));
    m_backButton->SetIsVisible(true);
}

void BookScreen::MoveToZero() {
    MoveHome();
    CallLater(SLIDE_SECONDS, Bind(this, &BookScreen::UnlockInteraction), "UnlockInteraction");
}

void BookScreen::MoveToZeroImmediate() {
    MoveHome();
    UnlockInteraction();
}

void BookScreen::MoveHide(Direction1D pickedSide) {
    m_root->SetStyle(Style::Left, Length::Percent(pickedSide == Direction1D::Right ? -200 : 200));
    m_lockInteraction = true;
    Close();
}

} // namespace Tovemark::Games::Brantlow::UI
