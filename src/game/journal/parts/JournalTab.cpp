/*
 * Keeps a tab's locked, active, hidden and chapter states in its class list, while the unlocked
 * flag is a field that helps decide the "new" class. Clicks reach listeners only when the tab is
 * neither active nor locked. An unlock runs as one timed sequence: the bubble appears, the padlock
 * opens and sets the flag, then the bubble fades and the save records the world.
 */
#include "game/journal/parts/JournalTab.h"

#include "game/save/SaveGame.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

void JournalTab::Describe(Type<JournalTab>& type) {
    using Self = JournalTab;
    type.Base<ElementBase>()
        .Field("direction", &Self::m_direction)
        .Property("icon", &Self::Icon, &Self::SetIcon)
        .Property("is-chapter", &Self::IsChapter, &Self::SetIsChapter)
        .Property("is-active", &Self::IsActive, &Self::SetIsActive)
        .Property("is-hidden", &Self::IsHidden, &Self::SetIsHidden)
        .Property("is-locked", &Self::IsLocked, &Self::SetIsLocked)
        .Property("is-unlocked", &Self::IsUnlocked, &Self::SetIsUnlocked);
}

JournalTab::JournalTab() : ElementBase("journal-tab", true, true, "JournalTab") {
    // The sheet decides whether it shows.
    ClearStyle(Style::Display);
    m_iconStaticElement->AddClass("journal-tab__icon--static");
    m_unlockBubbleElement->SetPicking(PickingMode::Ignore);
    m_unlockIconElement->SetPicking(PickingMode::Ignore);
    RegisterCallback<PointerUpEvent>(Bind(this, &JournalTab::OnClick));
}

void JournalTab::SetIcon(std::string name) {
    m_icon = std::move(name);
    m_iconElement->SetStyle(Style::BackgroundImage, UiSprite(m_icon));
}

// Runs the unlocked setter again with its old value, because the "new" class depends on the lock
// too: with the flag false, removing the lock turns the class on.
void JournalTab::SetIsLocked(bool locked) {
    EnableClass("journal-tab--locked", locked);
    SetIsUnlocked(m_isUnlocked);
}

void JournalTab::SetIsUnlocked(bool unlocked) {
    m_isUnlocked = unlocked;
    EnableClass("journal-tab--new", !unlocked && !IsLocked());
}

void JournalTab::OnClick() {
    if (IsActive()) {
        return;
    }
    if (IsLocked()) {
        UIInputManager::Rumble();
        return;
    }
    OnPress.Invoke(this, m_direction);
    OnTabPressed.Invoke(this, m_direction);
}

float JournalTab::Unlock(bool instant) {
    // Zero tells the caller that there is nothing to wait for.
    if (m_isUnlocked || IsLocked()) {
        return 0;
    }
    if (instant) {
        SetIsUnlocked(true);
        return 0;
    }
    // The flag stays false for the first 1.5 seconds, so a second call can get here; the earlier
    // sequence must end before another drives the same bubble.
    m_unlockSequence.Kill();
    m_unlockBubbleElement->SetDisplayed(true);
    m_unlockSequence = Tween::Sequence()
                           .SetTarget(this)
                           .AppendCallback([this] { m_unlockBubbleElement->SetStyle(Style::Opacity, 1); })
                           .AppendInterval(1.5f)
                           .AppendCallback(Bind(this, &JournalTab::OpenPadlock))
                           .AppendInterval(5)
                           .AppendCallback(Bind(this, &JournalTab::FadeBubble))
                           .AppendInterval(0.5f)
                           .AppendCallback([this] { m_unlockBubbleElement->SetDisplayed(false); });
    // The intervals make 1.5 + 5 + 0.5 = 7 seconds.
    return m_unlockSequence.Duration();
}

void JournalTab::OpenPadlock() {
    PlaySound(&AudioEvents::UIWorldUnlock);
    m_unlockIconElement->AddClass("journal-tab__unlock-icon--unlocked");
    SetIsUnlocked(true);
}

void JournalTab::FadeBubble() {
    m_unlockBubbleElement->SetStyle(Style::Opacity, 0);
    // Reached 6.5 seconds in, so a sequence killed earlier leaves the world unrecorded.
    SaveGame::Stats()->UnlockWorld(Chapter());
}

} // namespace Tovemark::Games::Brantlow::UI
