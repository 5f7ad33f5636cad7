#pragma once

#include "game/content/GroundColorHelper.h"
#include "game/screens/hud/HudLayer.h"
#include "game/screens/hud/TimerController.h"

namespace Tovemark::Games::Brantlow::UI {

/// The clock of a timed run and, while that is frozen, how long the freeze lasts.
class HUDTimer : public HudLayer {
public:
    void UpdateVisibility();
    void UpdateNumbers();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void FadeTo(float opacity);
    void OnGroundColorChanged(const Sender&, GroundColorHelper::GroundColorChange change);

    Ref<Element> m_wrapper;
    std::optional<TimerController> m_timerController;
    std::optional<TimerController> m_timerFreezeController;
};

} // namespace Tovemark::Games::Brantlow::UI
