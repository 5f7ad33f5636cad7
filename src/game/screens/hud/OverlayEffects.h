#pragma once

#include "engine/animation/Tween.h"
#include "game/model/definitions/LevelDefinition.h"
#include "game/screens/hud/FlipBook.h"
#include "game/screens/hud/HudLayer.h"

namespace Tovemark::Games::Brantlow::UI {

/// Flashes a card over the level: for a replay, and, with the game slowed down, as a boss or secret level begins.
class OverlayEffects : public HudLayer {
public:
    static constexpr float FRAME_INTERVAL = 0.1f;

    void PlayReplayEffect();
    void PlayLevelStartEffects();
    void PlayBossEffect(const LevelDefinition* level);
    void PlaySecretEffect();
    void FrameTick();

private:
    struct Card {
        void Find(const Element& root, std::string_view name, const std::string& imageClass);
        void SetShown(bool shown) const;

        Ref<Element> element;
        FlipBook art;
        Tween sequence;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    Routine PlayLevelStartEffectsDelayed(Ref<LevelDefinition> level);
    /// Shows something, fades it after `stay` seconds and hides it `fade` seconds later.
    void Play(Tween& sequence, void (OverlayEffects::*setShown)(bool), float stay, Callback onFade, float fade,
              Callback onEnd);
    void ShowReplay(bool shown);
    void ShowBoss(bool shown);
    void ShowSecret(bool shown);

    Ref<Element> m_replayEffectImage;
    Tween m_replaySequence;
    Card m_boss;
    Ref<Element> m_bossEffectLabel;
    Card m_secret;
    int m_frameTick = 0;
    ScheduledItem m_frameScheduler;
};

} // namespace Tovemark::Games::Brantlow::UI
