#pragma once

#include "engine/animation/Tween.h"
#include "game/foundation/Signal.h"
#include "game/model/Direction.h"
#include "game/ui/ElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// A chapter's tab on one edge of the book. Its name begins with the chapter's key.
class JournalTab : public ElementBase {
public:
    /// Raised after any tab's OnPress.
    static inline Signal<Direction1D> OnTabPressed;
    /// Passes the side that the tab is on.
    Signal<Direction1D> OnPress;

    static void Describe(Type<JournalTab>& type);

    JournalTab();

    char Chapter() const { return Name().empty() ? '0' : Name().front(); }
    Direction1D Direction() const { return m_direction; }
    void SetDirection(Direction1D side) { m_direction = side; }
    /// A sprite of the general sheet.
    const std::string& Icon() const { return m_icon; }
    void SetIcon(std::string name);

    bool IsChapter() const { return HasClass("journal-tab--collection"); }
    void SetIsChapter(bool isChapter) { EnableClass("journal-tab--collection", isChapter); }
    bool IsActive() const { return HasClass("journal-tab--active"); }
    void SetIsActive(bool active) { EnableClass("journal-tab--active", active); }
    bool IsHidden() const { return HasClass("journal-tab--hidden"); }
    void SetIsHidden(bool hidden) { EnableClass("journal-tab--hidden", hidden); }
    bool IsLocked() const { return HasClass("journal-tab--locked"); }
    void SetIsLocked(bool locked);
    /// False for an open chapter whose unlock the player has yet to see.
    bool IsUnlocked() const { return m_isUnlocked; }
    void SetIsUnlocked(bool unlocked);

    /// Shows the unlock, if there is one to show, and gives the seconds that takes. Unless it is instant, it ends by
    /// recording the world as unlocked.
    float Unlock(bool instant);

private:
    void OnInit() override { SetIcon(m_icon); }
    void OnClick();
    void OpenPadlock();
    void FadeBubble();

    Ref<Element> m_iconElement = AddNew({}, "journal-tab__icon");
    Ref<Element> m_iconStaticElement = AddNew({}, "journal-tab__icon");
    Ref<Element> m_unlockBubbleElement = AddNew("UnlockBubble", "journal-tab__unlock-bubble");
    Ref<Element> m_unlockIconElement = m_unlockBubbleElement->AddNew({}, "journal-tab__unlock-icon");
    Direction1D m_direction = Direction1D::Left;
    std::string m_icon = "Sticker_A";
    bool m_isUnlocked = true;
    Tween m_unlockSequence;
};

} // namespace Tovemark::Games::Brantlow::UI
