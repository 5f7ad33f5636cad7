/*
 * Turns a page by showing book frames one by one while two extra containers carry the faces of the
 * turning sheet. Pages are registered first; Flip then starts a repeating step that shows a frame,
 * squeezes the faces and raises the signals. LayFlat ends a turn, and also serves a change without
 * one, by putting the newest spread into the fixed containers.
 */
#include "game/journal/parts/JournalAnimController.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr long STEP_MS = 20;
constexpr float FRAME_WIDTH = 928;

// Clears first, so a null page leaves the container empty.
void Fill(Element& container, const std::shared_ptr<Element>& page) {
    container.Clear();
    if (page) {
        container.Add(page.get());
    }
}

} // namespace

JournalAnimController::JournalAnimController(Element& bookElement, Element& pageL, Element& pageR, Element& pageLAnim,
                                             Element& pageRAnim)
    : m_root(&bookElement), m_pageContainerL(&pageL), m_pageContainerR(&pageR), m_pageContainerLAnim(&pageLAnim),
      m_pageContainerRAnim(&pageRAnim) {
    const auto frame = [&](int index, char from, char to) {
        // Past the middle the other side's frames run backwards. For a turn to the right, index 0
        // is R0, 5 is R5, 6 is L4 and 10 is L0.
        const bool rising = index <= MIDDLE_FRAME;
        return bookElement.Find(
            Format("BookPageAnim{0}{1}", rising ? from : to, rising ? index : FRAME_COUNT - 1 - index));
    };
    for (int index = 0; index < FRAME_COUNT; ++index) {
        m_toRight[index] = frame(index, 'R', 'L');
        m_toLeft[index] = frame(index, 'L', 'R');
    }
}

std::pair<Ref<Element>, Ref<Element>> JournalAnimController::RegisterNewPages(Ref<Element> pageL, Ref<Element> pageR) {
    // The last registered spread becomes the earlier one, whether or not a flip has shown it.
    m_prevPages = std::exchange(m_nextPages, {Retain(pageL), Retain(pageR)});
    if (m_pageContainerL->ChildCount() == 0) {
        Fill(*m_pageContainerL, m_nextPages.left);
        Fill(*m_pageContainerR, m_nextPages.right);
    }
    return {pageL, pageR};
}

void JournalAnimController::Flip(Direction1D direction) {
    if (direction == Direction1D::None) {
        LayFlat();
        return;
    }
    m_flipDirection = direction;
    m_currentIndex = 0;
    ShowFrame(-1);
    if (m_scheduledItem) {
        m_scheduledItem->Resume();
    } else {
        m_scheduledItem = m_root->Schedule(Bind(this, &JournalAnimController::StepAnimation)).Every(STEP_MS);
    }
}

void JournalAnimController::StepAnimation() {
    if (m_flipDirection == Direction1D::None) {
        return;
    }
    const int index = m_currentIndex++;
    if (index == FRAME_COUNT) {
        // Done before the signal, so listeners find the new pages in place and IsFlipping false.
        LayFlat();
        OnFlipComplete.Invoke();
        return;
    }
    ShowFrame(index);
    // The faces change over at the middle frame, where their width is 0 and the switch cannot be
    // seen. Index 2 gives |2 - 5| / 5 = 0.6, and index 10 gives 1.
    const bool showsRightFace = (index < MIDDLE_FRAME) == (m_flipDirection == Direction1D::Right);
    for (Element* face : {m_pageContainerLAnim.Get(), m_pageContainerRAnim.Get()}) {
        face->SetStyle(Style::Scale, Vec2(static_cast<float>(std::abs(index - MIDDLE_FRAME)) / MIDDLE_FRAME, 1));
        face->SetStyle(Style::Opacity, (face == m_pageContainerRAnim) == showsRightFace ? 1 : 0);
    }
    if (index == 0) {
        LiftPage();
        OnFlipStarted.Invoke();
    } else if (index == MIDDLE_FRAME) {
        OnMidFlip.Invoke();
    }
}

void JournalAnimController::Dispose() {
    std::exchange(m_scheduledItem, {}).value_or(ScheduledItem()).Pause();
}

void JournalAnimController::ShowFrame(int index) const {
    const Element* shown =
        index < 0 ? nullptr : (m_flipDirection == Direction1D::Left ? m_toLeft : m_toRight)[index].Get();
    // Both sequences share most frames. Comparing elements instead of indices gives a shared frame
    // the same opacity on both passes.
    for (const auto* sequence : {&m_toLeft, &m_toRight}) {
        for (const Ref<Element>& frame : *sequence) {
            if (frame) {
                frame->SetStyle(Style::Opacity, frame == shown ? 1 : 0);
                frame->SetStyle(Style::Width, FRAME_WIDTH);
            }
        }
    }
}

// Going forward from pages 1 and 2 to 3 and 4, the fixed containers hold 1 and 4, and the turning
// sheet has 2 on its right face and 3 on its left. Going back swaps the spreads and yields the
// same layout.
void JournalAnimController::LiftPage() const {
    const bool forward = m_flipDirection == Direction1D::Right;
    const Spread& earlier = forward ? m_prevPages : m_nextPages;
    const Spread& later = forward ? m_nextPages : m_prevPages;
    Fill(*m_pageContainerL, earlier.left);
    Fill(*m_pageContainerRAnim, earlier.right);
    Fill(*m_pageContainerLAnim, later.left);
    Fill(*m_pageContainerR, later.right);
}

void JournalAnimController::LayFlat() {
    m_scheduledItem.value_or(ScheduledItem()).Pause();
    m_flipDirection = Direction1D::None;
    ShowFrame(-1);
    // The faces let go of their pages before those are added to the fixed containers.
    m_pageContainerLAnim->Clear();
    m_pageContainerRAnim->Clear();
    Fill(*m_pageContainerR, m_nextPages.right);
    Fill(*m_pageContainerL, m_nextPages.left);
}

} // namespace Tovemark::Games::Brantlow::UI
