/*
 * Runs a two-step lesson driven by static reports from gameplay. A report counts only while the
 * last created instance is open, is in the matching step and has not yet completed it.
 * CompleteStage then waits half a second before the next step begins through ShowStep, which swaps
 * the two panels. Meanwhile two scheduled callbacks animate the prompts of the current step.
 */
#include "game/screens/hud/Tutorial.h"

#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

void SetPressed(Element& button, bool pressed) {
    button.SetStyle(Style::Translate, Length2(0, pressed ? 10.f : 0.f));
    button.SetStyle(Style::Scale, pressed ? StyleHelper::Scale0_9 : StyleHelper::Scale1);
}

} // namespace

void Tutorial::OnCreate() {
    BaseMenu::OnCreate();
    m_openInstance = this;
    m_tutorial1 = m_root->Find("Step_1");
    m_tutorial2 = m_root->Find("Step_2");
    m_btnL = m_root->Find("Step_1_L");
    m_btnR = m_root->Find("Step_1_R");
    m_key = m_root->Find("Key_Shoot");
    for (int number = 1; Ref<Element> & hint : m_hints) {
        hint = m_root->Find(Format("Step_2_Targeting_{0}", number++));
    }
    m_scheduler = m_tutorial1->Schedule(Bind(this, &Tutorial::Animate)).Every(1200);
    m_tutorial2->Schedule(Bind(this, &Tutorial::AnimateFast)).Every(200);
    OnTutorialCompleted.UnsubscribeAll();
}

bool Tutorial::Open() {
    if (!BaseMenu::Open()) {
        return false;
    }
    ShowStep(1);
    // StartStage3 pauses this item, so a tutorial that is opened again has to set it going.
    m_scheduler.Resume();
    return true;
}

bool Tutorial::IsWaitingIn(int step) {
    return m_openInstance && m_openInstance->IsOpen() && m_openInstance->m_step == step &&
           !m_openInstance->m_stageCompleted;
}

void Tutorial::ReportSwingAngle(float angle) {
    // With a threshold of 60, angles between 60 and 300 count, both ends excluded. 300 is 60
    // degrees the other way, so either direction works.
    if (IsWaitingIn(1) && angle > SwingAngleThreshold && angle < 360 - SwingAngleThreshold) {
        m_openInstance->CompleteStage(&Tutorial::StartStage2);
    }
}

void Tutorial::ReportShoePosition(Vec3 position) {
    if (IsWaitingIn(2) && position.x > ShoeMinDistance) {
        m_openInstance->CompleteStage(&Tutorial::StartStage3);
    }
}

void Tutorial::CompleteStage(void (Tutorial::*startNext)()) {
    // Makes IsWaitingIn false during the delay, so repeated reports cannot queue startNext twice.
    // ShowStep clears it.
    m_stageCompleted = true;
    CallLater(0.5f, Bind(this, startNext));
}

void Tutorial::ShowStep(int step) {
    m_step = step;
    m_stageCompleted = false;
    m_tutorial1->SetStyle(Style::Opacity, step == 1 ? 1.f : 0.f);
    m_tutorial2->SetStyle(Style::Opacity, step == 2 ? 1.f : 0.f);
}

void Tutorial::StartStage3() {
    // No panel belongs to step 3, so both become transparent, and neither report matches any more.
    ShowStep(3);
    OnTutorialCompleted.Invoke();
    m_scheduler.Pause();
    Close();
}

void Tutorial::Animate() {
    if (m_step == 1) {
        SetPressed(*m_btnL, m_even);
        SetPressed(*m_btnR, !m_even);
    } else if (m_step == 2) {
        SetPressed(*m_key, !m_even);
    }
    m_even = !m_even;
}

void Tutorial::AnimateFast() {
    if (m_step == 2) {
        ++animationStep;
        for (std::size_t i = 0; i < m_hints.size(); ++i) {
            // Lights one hint at a time: with five hints, an animationStep of 7 gives 7 % 5 = 2
            // and lights m_hints[2].
            m_hints.at(i)->SetStyle(Style::Opacity, animationStep % m_hints.size() == i ? 0.4f : 0.f);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::UI
