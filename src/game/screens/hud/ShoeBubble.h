#pragma once

#include "engine/ui/controls/Label.h"
#include "game/foundation/Signal.h"
#include "game/model/GameState.h"
#include "game/model/ShoeType.h"
#include "game/screens/hud/FlipBook.h"
#include "game/screens/hud/HudLayer.h"

namespace Tovemark::Games::Brantlow::UI {

/// The speech bubble over the pile that says how many shoes are left, and floats notices about them.
class ShoeBubble : public HudLayer {
public:
    static void Describe(Type<ShoeBubble>& type);

    bool Visibility1() const { return m_frameSwitchCounter % FlipBook::FRAMES == 0; }
    bool Visibility2() const { return m_frameSwitchCounter % FlipBook::FRAMES == 1; }
    bool Visibility3() const { return m_frameSwitchCounter % FlipBook::FRAMES == 2; }

    /// Mirrors the drawing, but not its texts.
    void ApplyPlatformBubbleLayout();
    void UpdateBubbleWorldPosition();
    /// By the player's setting.
    void UpdateVisibility();
    /// By what is going on in the level.
    void UpdateBubbleVisibility();
    void UpdateVisuals();
    void UpdateTypeVisuals(ShoeType type, bool shoeNotification);
    /// Replaces a running notice, unless that has the higher priority.
    void ShowNotification(std::string text, bool up, int prio, std::string style);
    void FrameSwitch();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override { UpdateBubbleWorldPosition(); }
    void OnFrame() override;

    void OnShoeCountChanged();
    void OnShoeTypeChanged(const Sender&, std::pair<ShoeType, ShoeType> change);
    void OnShoeDeducted();
    void OnGameStateChanged(const Sender&, GameState state);
    void SetHidingCounter(int reasons);
    void DressAs(ShoeType type);
    Routine ShowNotificationRoutine(std::string text, bool up, std::string style);

    int m_frameSwitchCounter = 0;
    Ref<Label> m_bubbleTextPile;
    Ref<Label> m_bubbleTextInfinite;
    Ref<Element> m_bubble;
    FlipBook m_backgrounds;
    Ref<Label> m_notificationText;
    int m_notificationPrio = 0;
    RoutineHandle m_notification;
    int m_countShoesLeft = 0;
    /// The reasons to hide.
    int m_hidingCounter = 0;
    double m_animationStartTime = 0;
    /// 0 while it is not counting up.
    double m_animationEndTime = 0;
    float m_animationStartCount = 0;
    float m_pileHorizontalOffset = 0;
    float m_pileVerticalOffset = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
