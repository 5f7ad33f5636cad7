#pragma once

#include "engine/ui/Element.h"
#include "game/foundation/Signal.h"
#include "game/model/Direction.h"

namespace Tovemark::Games::Brantlow::UI {

/// Puts the pages on show, at once or by turning one over: ready-made frames play behind the turning page's two
/// faces, which are squeezed towards the spine. It keeps the last two spreads alive.
class JournalAnimController : public Object {
public:
    Signal<> OnFlipStarted;
    Signal<> OnMidFlip;
    Signal<> OnFlipComplete;

    JournalAnimController(Element& bookElement, Element& pageL, Element& pageR, Element& pageLAnim, Element& pageRAnim);

    Ref<Element> LivePageL() const { return m_nextPages.left.get(); }
    Ref<Element> LivePageR() const { return m_nextPages.right.get(); }
    bool IsFlipping() const { return m_flipDirection != Direction1D::None; }

    /// The next Flip brings these on. A book's very first pages show straight away.
    std::pair<Ref<Element>, Ref<Element>> RegisterNewPages(Ref<Element> pageL, Ref<Element> pageR);
    /// None shows the pages at once. A flip under way starts over.
    void Flip(Direction1D direction);
    void StepAnimation();
    void Dispose();

private:
    static constexpr int FRAME_COUNT = 11;
    static constexpr int MIDDLE_FRAME = FRAME_COUNT / 2;

    struct Spread {
        std::shared_ptr<Element> left;
        std::shared_ptr<Element> right;
    };

    /// -1 hides them all.
    void ShowFrame(int index) const;
    void LiftPage() const;
    void LayFlat();

    Ref<Element> m_root;
    /// From the right-hand side flat, through upright, to the left-hand side flat. Each side has an upright frame.
    std::array<Ref<Element>, FRAME_COUNT> m_toRight;
    std::array<Ref<Element>, FRAME_COUNT> m_toLeft;
    std::optional<ScheduledItem> m_scheduledItem;
    Direction1D m_flipDirection = Direction1D::None;
    int m_currentIndex = 0;
    Ref<Element> m_pageContainerL;
    Ref<Element> m_pageContainerR;
    Ref<Element> m_pageContainerLAnim;
    Ref<Element> m_pageContainerRAnim;
    Spread m_prevPages;
    Spread m_nextPages;
};

} // namespace Tovemark::Games::Brantlow::UI
