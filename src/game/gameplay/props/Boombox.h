#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/EventInstance.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// How a radio moves to the beat: hopping on its base, swinging from its handle, or only pulsing.
NAMED_ENUM(BoomboxAnimationAnkor, int, Bottom, Handle, Static);

/// A radio that plays the game's music from where it stands, dances to it, and kicks when a shoe hits it.
/// It destroys its object for a player who has turned the music off, so nothing in a level may rest on it.
class Boombox : public SuperBehaviour {
public:
    static void Describe(Type<Boombox>& type);

    void PlayMusic(bool force);
    void StopMusic(bool force);
    void ToggleMusic() { m_IsPlaying ? StopMusic(false) : PlayMusic(false); }
    void PauseMusic();
    /// Stops instead once the level has ended.
    void ResumeMusic();
    void ChangeTrack(int mood, int section) { std::tie(m_Mood, m_Section) = std::tie(mood, section); }
    void SetMuffle(float muffle) { m_Muffle = Clamp01(muffle); }
    void PlayBoomboxKick() const;
    bool SelfdestructIfMusicHater();

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override { m_initialModelPosition = m_ModelObject->transform()->LocalPosition(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ShowNotes(bool show) const;
    void OnBeat(Beat beat);
    void TriggerBeat(float time, bool onBeat);
    void Dance(float time);

    EventInstance m_eventInstance;
    Tween m_beatScaleTween;
    Tween m_beatPositionTween;
    Tween m_beatRotationTween;
    Vec3 m_initialModelPosition{0};
    bool m_isPaused = false;
    float m_originalVolume = 1;
    Ref<SceneObject> m_SpeakerObject;
    Ref<SceneObject> m_ModelObject;
    Ref<ParticleSystem> m_MusicParticles;
    int m_Mood = 0;
    int m_Section = 0;
    float m_Muffle = 0;
    bool m_IsPlaying = false;
    bool m_IsHitable = true;
    bool m_OverrideAttenuation = false;
    float m_AttenuationMin = 1;
    float m_AttenuationMax = 10;
    BoomboxAnimationAnkor m_AnimationAnkor = BoomboxAnimationAnkor::Bottom;
    float m_VolumeOffset = 0;
    bool m_IgnoreLevelCompletion = false;
    bool m_IsPanning = false;
};

} // namespace Tovemark::Games::Brantlow::Game
