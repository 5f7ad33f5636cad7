/*
 * Splits milliseconds into groups of two digits and writes them label by label, so 65270 becomes
 * 01, 05 and 27. Tick does the split, and Show writes each group and, if unused ones are to be
 * hidden, hides it when it is not needed.
 */
#include "game/screens/hud/TimerController.h"

#include "game/screens/hud/HudLayer.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

void ShowDigit(Label& label, std::int64_t digit) {
    // Comparing first spares a label whose digit has not changed. The digit must be from 0 to 9 to
    // give the right character.
    if (const std::string text(1, static_cast<char>('0' + digit)); label.Text() != text) {
        label.SetText(text);
    }
}

} // namespace

TimerController::TimerController(Ref<Element> timer, bool hideUnused)
    : m_hideUnused(hideUnused), m_timer(timer),
      m_minutes{timer->Find<Label>("M1"), timer->Find<Label>("M0"), timer->Find<Label>("Colon")},
      m_seconds{timer->Find<Label>("S1"), timer->Find<Label>("S0"), timer->Find<Label>("Dot")},
      m_hundredths{timer->Find<Label>("F1"), timer->Find<Label>("F0")} {}

bool TimerController::Visibility() const {
    return IsDisplayed(*m_timer);
}

void TimerController::UpdateVisibility(std::int64_t timer) {
    if (m_hideUnused) {
        SetVisibility(timer > 0);
    }
}

void TimerController::Tick(std::int64_t timer) {
    UpdateVisibility(timer);
    timer = std::max<std::int64_t>(timer, 0);
    const std::int64_t minutes = timer / 60'000 % 100;
    const std::int64_t seconds = timer / 1000 % 60;
    Show(m_minutes, minutes, minutes != 0);
    // Seconds stay as long as there are minutes, so 60000 reads 01:00.00.
    Show(m_seconds, seconds, minutes != 0 || seconds != 0);
    Show(m_hundredths, timer / 10 % 100, true);
}

void TimerController::Show(const Group& group, std::int64_t value, bool needed) const {
    ShowDigit(*group.tens, value / 10);
    ShowDigit(*group.ones, value % 10);
    for (const Ref<Label>& label : {group.tens, group.ones, group.mark}) {
        // The hundredths have no mark, so that entry is passed over.
        if (label && m_hideUnused) {
            label->SetDisplayed(needed);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::UI
