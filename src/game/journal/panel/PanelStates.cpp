/*
 * Drives how a panel responds to hover, touch, selection and picking, and runs its sticker reveals
 * and two repeating motions. Selection and touch both end in Lift, so they write the same scale
 * and offset. Each motion creates its scheduler on first use and afterwards only pauses and
 * resumes it.
 */
#include "game/content/VectorImageExtensions.h"
#include "game/journal/JournalState.h"
#include "game/journal/panel/Panel.h"
#include "game/platform/input/ControllerManager.h"
#include "game/save/records/LevelData.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UIResolutionHelper.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr float REVEAL_INTERVAL = 0.15f;
constexpr long PULSE_INTERVAL_MS = 800;
constexpr float PULSE_SCALE = 1.08f;

} // namespace

void Panel::OnAttach() {
    RegisterCallback<PointerEnterEvent>(Bind(this, &Panel::Focus));
    RegisterCallback<PointerLeaveEvent>(Bind(this, &Panel::Blur));
    UpdateIdleShake();
}

void Panel::Focus() {
    SetIsSelected(true);
    OnFocus.Invoke(this, this);
}

void Panel::TouchDown() {
    // Only touch lifts the panel directly; in other modes the lift comes with selection.
    if (ControllerManager::InputMode() == InputMode::Touch) {
        Lift(true);
    }
}

void Panel::TouchUp() {
    if (ControllerManager::InputMode() == InputMode::Touch) {
        Lift(false);
    }
}

// Sets fixed values, not steps, so lifting twice equals lifting once.
void Panel::Lift(bool lifted) {
    SetStyle(Style::Scale, lifted ? StyleHelper::Scale1_1 : StyleHelper::Scale1);
    m_refItem->SetStyle(Style::Translate, Vec2(0, lifted ? -25 : 0));
}

void Panel::UpdateSelection() {
    Lift(m_isSelected);
    m_refKey->SetDisplayed(m_isSelected);
    m_refSelection->SetIsFocused(m_isSelected);
    m_refSelection->SetSelectionStyle(m_selectionStyle);
    m_refSelection->SetStyle(Style::Scale, Upright());
}

void Panel::UpdateDisabled() {
    // The braced list needs a single element type, hence the conversion of the number's Ref.
    // Fading does not stop hits, since OverlapsPoint tests display and not opacity.
    for (const Ref<Element>& part : {m_refBackgroundImage, m_refBackgroundMask, m_slots[0].element, m_slots[1].element,
                                     m_slots[2].element, m_refItem, Ref<Element>(m_refNumber), m_refIcon, m_refBonus}) {
        part->SetStyle(Style::Opacity, m_isInBackground ? 0 : 1);
    }
    m_refBorder->SetStyle(Style::Opacity, m_isInBackground ? 0.5f : 1);
}

bool Panel::OverlapsPoint(Vec2 point) const {
    if (!GetPanel() || m_refBackgroundMask->Resolved().display == DisplayStyle::None) {
        return false;
    }
    const Rect box = Layout();
    // Scales the local point to 0..1: in a box of 200 by 100, (50, 75) becomes (0.25, 0.75).
    const Vec2 uv = UIResolutionHelper::ChangeCoordinatesTo(this, point) / Vec2(box.width, box.height);
    // Written as a negation so that NaN, which 0/0 in an empty box gives, counts as a miss.
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) {
        return false;
    }
    // The mask is not mirrored with the panel, so x is: 0.25 is looked up at 0.75. Without a mask
    // the whole box counts.
    return !m_maskImage || VectorImageExtensions::OverlapsPoint(*m_maskImage, {m_isFlipped ? 1 - uv.x : uv.x, uv.y});
}

void Panel::Pick(JournalState* state) {
    if (m_isUnlocked) {
        OnPicked.Invoke(this, state);
    }
}

float Panel::ResolveAnimations() {
    float delay = 0;
    // The claimed count is itself the loop variable, so a second call reveals nothing again. With
    // 1 claimed of 3, slots 1 and 2 appear after 0 and 0.15 s, and the result is 0.3 + 0.15 = 0.45
    // s.
    for (; m_stickerClaimedCount < std::min(m_stickerCount, SLOT_COUNT); ++m_stickerClaimedCount) {
        Element& slot = *m_slots.at(m_stickerClaimedCount).element;
        slot.SetStyle(Style::TransitionDelay, {delay});
        slot.SetStyle(Style::Scale, StyleHelper::Scale1);
        delay > 0 ? AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->UITaskUnlock(), delay)
                  : PlaySound(&AudioEvents::UITaskUnlock);
        delay += REVEAL_INTERVAL;
    }
    // Runs at once, without waiting for the delayed transitions, and also when nothing was
    // revealed.
    LevelData::GetLevelById(m_levelId, true)->ClaimTasks();
    return delay > 0 ? delay + REVEAL_INTERVAL : 0;
}

void Panel::StartPulsing() {
    if (!m_scheduler) {
        m_scheduler = Schedule(Bind(this, &Panel::PulseBonus)).Every(PULSE_INTERVAL_MS);
    } else if (!m_scheduler->IsActive()) {
        m_scheduler->Resume();
    }
}

void Panel::StopPulsing() {
    if (m_scheduler) {
        m_scheduler->Pause();
    }
}

void Panel::PulseBonus() {
    // The inline scale serves as the state, so each call flips between rest and enlarged, and a
    // full pulse takes two intervals.
    const bool isAtRest = m_refBonus->InlineStyle(Style::Scale) == Upright();
    m_refBonus->SetStyle(Style::Scale, Upright() * (isAtRest ? PULSE_SCALE : 1));
}

void Panel::UpdateIdleShake() {
    if (!m_isIdleShaking) {
        StopIdleShake();
    } else if (m_idleShakeScheduler) {
        m_idleShakeScheduler->Resume();
    } else {
        m_idleShakeScheduler =
            Schedule(Bind(this, &Panel::IdleShake)).StartingIn(IDLE_SHAKE_DELAY_MS).Every(IDLE_SHAKE_INTERVAL_MS);
    }
}

void Panel::StopIdleShake() {
    if (m_idleShakeScheduler) {
        m_idleShakeScheduler->Pause();
        // The tween writes the rotation, so it has to end before the style is cleared.
        m_idleShakeTween.Kill();
        ClearStyle(Style::Rotate);
    }
}

void Panel::IdleShake() {
    m_idleShakeTween.Kill();
    // Only x of the shake is used, as an angle, which is why the strength has no y or z.
    const auto turn = [this](Vec3 offset) { SetStyle(Style::Rotate, offset.x); };
    m_idleShakeTween =
        Tween::Shake(0.5f, {5, 0, 0}, {.vibrato = 10, .randomness = 90, .fadeOut = false}, turn).SetTarget(this);
}

} // namespace Tovemark::Games::Brantlow::UI
