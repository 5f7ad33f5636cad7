#pragma once

#include "game/foundation/Signal.h"
#include "game/ui/BaseMenu.h"

namespace Tovemark::Games::Brantlow::UI {

/// Teaches a new player to swing, and then to throw. The reports go to the tutorial that was created last.
class Tutorial : public BaseMenu {
public:
    static constexpr float SwingAngleThreshold = 60;
    static constexpr float ShoeMinDistance = 13;

    /// A new tutorial drops the observers of earlier ones.
    static inline Signal<> OnTutorialCompleted;

    /// In degrees, 0 to 360.
    static void ReportSwingAngle(float angle);
    static void ReportShoePosition(Vec3 position);

    bool Open() override;

private:
    void OnCreate() override;

    static bool IsWaitingIn(int step);
    void CompleteStage(void (Tutorial::*startNext)());
    void ShowStep(int step);
    void StartStage2() { ShowStep(2); }
    void StartStage3();
    void Animate();
    void AnimateFast();

    static inline Ref<Tutorial> m_openInstance;

    ScheduledItem m_scheduler;
    Ref<Element> m_tutorial1;
    Ref<Element> m_tutorial2;
    Ref<Element> m_btnL;
    Ref<Element> m_btnR;
    Ref<Element> m_key;
    std::array<Ref<Element>, 5> m_hints;
    int m_step = 1;
    bool m_even = true;
    std::size_t animationStep = 0;
    bool m_stageCompleted = false;
};

} // namespace Tovemark::Games::Brantlow::UI
