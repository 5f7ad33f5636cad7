/*
 * Joins the two ways to press a button. A pointer release goes to Click and an input signal to
 * OnPressed; each asks the derived class's CanBePressed, then calls its Press. The focus is held
 * twice, as the button's own flag and as the registry's entry, and OnFocusChanged brings the flag
 * back in line when the registry moves on. The input signals arrive only between attach and
 * detach.
 */
#include "game/ui/controls/ButtonBase.h"

#include "engine/core/Time.h"
#include "game/platform/input/ControllerManager.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr float CLICK_SCALE_DOWN_DURATION = 0.04f;
constexpr float CLICK_SCALE_UP_DURATION = 0.06f;
constexpr double DEBOUNCE_SECONDS = 0.2;

} // namespace

ButtonBase::ButtonBase(std::string classRoot, std::string_view elementName)
    : ElementBase(std::move(classRoot), true, false, elementName) {
    FocusUnderPointer();
    RegisterCallback<PointerUpEvent>(Bind(this, &ButtonBase::Click));
}

void ButtonBase::SetInputType(ORM::InputType type) {
    m_inputType = type;
    m_refKey->SetInputType(type);
    UpdateKey();
}

void ButtonBase::SetShowKeyOnlyOnFocus(bool onlyOnFocus) {
    m_showKeyOnlyOnFocus = onlyOnFocus;
    UpdateKey();
}

void ButtonBase::OnAttach() {
    m_whileAttached.Add(UIInputManager::OnFocusChanged, Bind(this, &ButtonBase::OnFocusChanged));
    m_whileAttached.Add(UIInputManager::OnPressed, Bind(this, &ButtonBase::OnPressed));
}

bool ButtonBase::IsTouchMode() {
    return ControllerManager::InputMode() == InputMode::Touch;
}

void ButtonBase::SetRegistered(bool focused) {
    m_isFocused = focused;
    focused ? UIInputManager::RegisterFocus(this) : UIInputManager::UnregisterFocus(this);
}

// Only a button that still believes it has the focus blurs, so the others ignore the signal.
void ButtonBase::OnFocusChanged(const Sender&, Ref<Element>) {
    if (m_isFocused && !UIInputManager::IsFocused(this)) {
        Blur();
    }
}

void ButtonBase::Click() {
    if (CanBePressed(true) && !(IsTouchMode() && UIInputManager::IsSwiping())) {
        Press();
    }
}

void ButtonBase::OnPressed(const Sender&, ORM::InputType type) {
    // A press taken at 10.0 bars input until 10.2. Refused presses leave the stamp alone, so they
    // don't lengthen the wait.
    if (type != m_inputType || !CanBePressed(false) || (m_showKeyOnlyOnFocus && !UIInputManager::IsFocused(this)) ||
        (m_lastPressed && Time::Now() < *m_lastPressed + DEBOUNCE_SECONDS)) {
        return;
    }
    m_lastPressed = Time::Now();
    Press();
}

void ButtonBase::PlayClickAnimation(Vec2 resting, Vec2 pressed) {
    const auto doScale = [=, this, start = Time::UnscaledNow()] {
        const auto time = static_cast<float>(Time::UnscaledNow() - start);
        // Zero or less means still shrinking: 0.02 s in, the scale is halfway down; at 0.07 s this
        // is 0.5, halfway back.
        const float recovery = (time - CLICK_SCALE_DOWN_DURATION) / CLICK_SCALE_UP_DURATION;
        SetStyle(Style::Scale, recovery <= 0 ? Lerp(resting, pressed, time / CLICK_SCALE_DOWN_DURATION)
                                             : Lerp(pressed, resting, recovery));
        if (recovery >= 1) {
            m_animation.Pause();
        }
    };
    // Stops an earlier squash, or two schedules would write the scale in turn.
    m_animation.Pause();
    m_animation = Schedule(doScale).Every(16);
}

} // namespace Tovemark::Games::Brantlow::UI
