#pragma once

#include "engine/audio/SoundEvent.h"
#include "game/foundation/SingletonBehaviour.h"

// clang-format off
#define BRANTLOW_AUDIO_EVENTS(X) \
    X(Main) X(Pause) X(BoomboxKick) X(ShoeShoot) X(ShoeDespawn) X(ShoeImpactNeutral) X(ShoeImpactHard) \
    X(ShoeImpactSoft) X(ShoeImpactMetal) X(ShoeImpactWood) X(FireShoeBoost) X(FireShoeImpact) X(MetalShoeImpact) \
    X(MagnetShock) X(Woosh) X(SwingIn) X(SwingOut) X(SuccessJingle) X(Attention) X(BossIntro) X(SecretIntro) \
    X(Sparkles) X(Charge) X(Release) X(ReleaseSpark) X(Scissors) X(Confetti) X(StarJingle) X(Stomp) X(LoseJingle) \
    X(HydrantAmbient) X(HydrantWater) X(StopSignAmbient) X(DoorAmbient) X(DoorOpen) X(AvocadoAmbient) \
    X(AvocadotWin) X(RockingToyAmbient) X(RockingToy) X(VendingMachineRumble) X(MoneyDrop) X(MoneyIn) \
    X(NeighborAmbient) X(NeighborHit) X(NeighborOy) X(NeighborDoor) X(NeighborWalk) X(NeighborGlassBreak) \
    X(NeighborFenceBreak) X(NeighborDoorBell) X(Segway) X(DudeHuh) X(DudeWhine) X(CampsiteAmbient) X(FireStart) \
    X(Fire) X(PoliticianTalk) X(Shinkansen) X(UIClick) X(UISubmit) X(UIHover) X(UISelect) X(UIPageLeft) \
    X(UIPageRight) X(UIJumpPages) X(UISlider) X(UIBookSlideLeft) X(UIBookSlideRight) X(UILevelFinish) \
    X(UIStickerSuccess) X(UIStickerFail) X(UIStickerProgress) X(UIStickerProgressShort) X(UISecretUnlock) \
    X(UIRewind) X(UITaskUnlock) X(UIWorldUnlock)
// clang-format on

namespace Tovemark::Games::Brantlow::Game {

/// The table of the sounds that code plays by name: `AudioEvents::Instance()->UIClick()`. The boot scene fills it in,
/// and it lives for the whole run. An entry may be empty.
class AudioEvents : public SingletonBehaviour<AudioEvents> {
public:
    static void Describe(Type<AudioEvents>& type);

#define ENTRY(Name)                                                                                                    \
    const EventReference& Name() const { return m_##Name; }                                                            \
    void Set##Name(EventReference event) { m_##Name = std::move(event); }
    BRANTLOW_AUDIO_EVENTS(ENTRY)
#undef ENTRY

private:
    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }

#define ENTRY(Name) EventReference m_##Name;
    BRANTLOW_AUDIO_EVENTS(ENTRY)
#undef ENTRY
};

} // namespace Tovemark::Games::Brantlow::Game
