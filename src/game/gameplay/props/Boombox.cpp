/*
 * Plays the music from a speaker in the scene and moves the speaker to the beat. The first frame
 * creates one audio instance, which the play, pause, hit and beat methods then share. m_IsPlaying
 * says whether music is wanted, and m_isPaused whether it is held for now; goal progress and the
 * game's pause both set the latter through PauseMusic. Beat callbacks from the instance reach
 * TriggerBeat through OnBeat, and Dance adds the larger movements.
 */
#include "game/gameplay/props/Boombox.h"

#include "engine/audio/Audio.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/model/GameModeState.h"
#include "game/model/LevelState.h"
#include "game/model/TriggerEventArgs.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr Vec3 HANDLE_OFFSET{0, 1, 0};

} // namespace

void Boombox::Describe(Type<Boombox>& type) {
    type.Field("m_SpeakerObject", &Boombox::m_SpeakerObject)
        .Field("m_ModelObject", &Boombox::m_ModelObject)
        .Field("m_MusicParticles", &Boombox::m_MusicParticles)
        .Field("m_Mood", &Boombox::m_Mood)
        .Field("m_Section", &Boombox::m_Section)
        .Field("m_Muffle", &Boombox::m_Muffle)
        .Field("m_IsPlaying", &Boombox::m_IsPlaying)
        .Field("m_IsHitable", &Boombox::m_IsHitable)
        .Field("m_OverrideAttenuation", &Boombox::m_OverrideAttenuation)
        .Field("m_AttenuationMin", &Boombox::m_AttenuationMin)
        .Field("m_AttenuationMax", &Boombox::m_AttenuationMax)
        .Field("m_AnimationAnkor", &Boombox::m_AnimationAnkor)
        .Field("m_VolumeOffset", &Boombox::m_VolumeOffset)
        .Field("m_IgnoreLevelCompletion", &Boombox::m_IgnoreLevelCompletion)
        .Field("m_IsPanning", &Boombox::m_IsPanning);
}

void Boombox::PlayMusic(bool force) {
    // The exchange sets the flag in either case, and the music starts if the flag was not set
    // before. Forcing is for the first frame, where the flag may already be true though nothing
    // has started.
    if (!std::exchange(m_IsPlaying, true) || force) {
        m_eventInstance.Start();
        ShowNotes(true);
    }
}

void Boombox::StopMusic(bool force) {
    if (std::exchange(m_IsPlaying, false) || force) {
        m_eventInstance.Stop();
        ShowNotes(false);
    }
}

void Boombox::PauseMusic() {
    // The exchange is reached only while music is wanted, so a silent boombox is not marked as
    // paused. A second pause changes nothing, and one resume ends both.
    if (m_IsPlaying && !std::exchange(m_isPaused, true)) {
        m_eventInstance.SetPaused(true);
        ShowNotes(false);
    }
}

void Boombox::ResumeMusic() {
    // A resume after the end of the level stops the music instead, unless the boombox is set to
    // ignore that end.
    if (ScoreManager::Instance()->HasLevelEnded() && !m_IgnoreLevelCompletion) {
        StopMusic(false);
    } else if (m_IsPlaying && std::exchange(m_isPaused, false)) {
        // A hit just before the pause may have left the volume lowered.
        m_eventInstance.SetVolume(m_originalVolume);
        m_eventInstance.SetPaused(false);
        ShowNotes(true);
    }
}

void Boombox::PlayBoomboxKick() const {
    const EventInstance kick = Audio::CreateInstance(AudioEvents::Instance()->BoomboxKick());
    kick.SetParameter("IS_PANNING", m_IsPanning ? 1 : 0);
    kick.AttachTo(m_SpeakerObject);
    kick.Start();
    // Given up at once, since no handle to this sound is kept.
    kick.Release();
}

bool Boombox::SelfdestructIfMusicHater() {
    // Until the save is initialized the settings are not consulted, and the boombox stays even
    // with the audio muted. A volume of up to 0.01 counts as off.
    const bool isUnwanted =
        SaveGame::IsInitialized() && (SaveGame::Settings()->MusicVolume() <= 0.01f || Audio::IsMuted());
    if (isUnwanted) {
        Destroy(sceneObject());
    }
    return isUnwanted;
}

void Boombox::OnCollisionEnter(const Collision& collision) {
    const Ref<Projectile> projectile = TriggerEventArgs(collision).Source().As<Projectile>();
    if (!m_IsHitable || !projectile || !projectile->IsArmed()) {
        return;
    }
    // Disarmed so that the same projectile does not kick the boombox again when it bounces.
    projectile->Disarm();
    PlayBoomboxKick();
    if (m_IsPlaying && !m_isPaused) {
        // Drops to a fifth for 0.6 s: a volume of 1 goes to 0.2 and back.
        m_eventInstance.SetVolume(m_originalVolume * 0.2f);
        Tween::DelayedCall(0.6f, [this] { m_eventInstance.SetVolume(m_originalVolume); }).SetTarget(this);
    }
}

void Boombox::OnActivate() {
    LevelState::OnGoalProgressed += Bind(this, &Boombox::PauseMusic);
    GameModeState::OnPaused += Bind(this, &Boombox::PauseMusic);
    LevelState::OnGoalProgressFinished += Bind(this, &Boombox::ResumeMusic);
    GameModeState::OnResumed += Bind(this, &Boombox::ResumeMusic);
}

void Boombox::OnDeactivate() {
    LevelState::OnGoalProgressed -= Bind(this, &Boombox::PauseMusic);
    GameModeState::OnPaused -= Bind(this, &Boombox::PauseMusic);
    LevelState::OnGoalProgressFinished -= Bind(this, &Boombox::ResumeMusic);
    GameModeState::OnResumed -= Bind(this, &Boombox::ResumeMusic);
}

void Boombox::OnFirstFrame() {
    // Without the return, an audio instance would be created for an object that is about to go.
    if (SelfdestructIfMusicHater()) {
        return;
    }
    m_eventInstance = Audio::CreateInstance({"event:/Music/Main_MUSIC"});
    // Read before a hit can lower it, as hits and resumes return to this value.
    m_originalVolume = m_eventInstance.Volume();
    if (m_OverrideAttenuation) {
        m_eventInstance.SetDistances(m_AttenuationMin, m_AttenuationMax);
    }
    m_eventInstance.SetParameter("IS_RADIO", 1);
    m_eventInstance.SetParameter("LocalVolumeOffset", m_VolumeOffset);
    m_eventInstance.SetParameter("IS_PANNING", m_IsPanning ? 1 : 0);
    m_eventInstance.SetBeatCallback(Bind(this, &Boombox::OnBeat));
    m_eventInstance.AttachTo(m_SpeakerObject);
    // Sends mood, section and muffling ahead of the start, so the music does not begin with other
    // values.
    OnFrame();
    if (m_IsPlaying) {
        PlayMusic(true);
    }
}

void Boombox::OnFrame() {
    const auto send = [this](std::string_view parameter, float value) {
        // Checking each frame lets a field changed during play take effect without a setter; an
        // unchanged value is not sent again.
        if (m_eventInstance.Parameter(parameter) != value) {
            m_eventInstance.SetParameter(parameter, value);
        }
    };
    send("MAIN_MOOD", static_cast<float>(m_Mood));
    send("SECTION", static_cast<float>(m_Section));
    // The scale is turned round: a muffle of 0.25 sends 0.75.
    send("DOOR", 1 - m_Muffle);
}

void Boombox::OnDestroyed() {
    m_eventInstance.Stop();
    m_eventInstance.Release();
    for (const Tween& tween : {m_beatScaleTween, m_beatPositionTween, m_beatRotationTween}) {
        tween.Kill();
    }
}

void Boombox::ShowNotes(bool show) const {
    if (m_MusicParticles) {
        show ? m_MusicParticles->Play() : m_MusicParticles->Stop();
    }
}

void Boombox::OnBeat(Beat beat) {
    // The tempo is in beats per minute: 120 gives 0.5 s per beat, with the weaker pulse 0.25 s
    // after the strong one.
    const float time = 60 / beat.tempo;
    TriggerBeat(time, true);
    Tween::DelayedCall(time / 2, [this, time] { TriggerBeat(time, false); }).SetTarget(this);
}

void Boombox::TriggerBeat(float time, bool onBeat) {
    if (!m_SpeakerObject) {
        return;
    }
    Transform* speaker = m_SpeakerObject->transform();
    if (m_AnimationAnkor == BoomboxAnimationAnkor::Handle) {
        // If the model hangs below the speaker object, the two offsets cancel out and the model
        // stays put, while the point it turns about moves up by one unit.
        m_ModelObject->transform()->SetLocalPosition(-HANDLE_OFFSET);
        speaker->SetLocalPosition(HANDLE_OFFSET);
    }
    m_beatScaleTween.Kill();
    // Lasts half a beat, so it is over when the next pulse is due. The kill above restores a scale
    // of 1; without that, a punch cut short would leave its leftover size to the next one.
    m_beatScaleTween = Tween::PunchScale(speaker, Vec3(onBeat ? 0.1f : 0.05f), time / 2, 0, 0).OnKill([speaker] {
        speaker->SetLocalScale(Vec3(1));
    });
    if (onBeat && m_AnimationAnkor != BoomboxAnimationAnkor::Static) {
        Dance(time);
    }
}

void Boombox::Dance(float time) {
    Transform* speaker = m_SpeakerObject->transform();
    const float side = Random().Value() > 0.5f ? -1 : 1;
    const float hop = Random().Range(0.3f, 0.8f) * 0.1f;
    const bool standsOnBase = m_AnimationAnkor == BoomboxAnimationAnkor::Bottom;
    // The hop is kept to the bottom anchor. With the handle anchor the speaker's position holds
    // the handle offset, which the hop's reset to 0 would wipe out.
    if (standsOnBase) {
        m_ModelObject->transform()->SetLocalPosition(m_initialModelPosition);
        m_beatPositionTween.Kill();
        m_beatPositionTween = Tween::PunchPosition(speaker, Axis::UP * hop, time, 2, 0.3f).OnKill([speaker] {
            speaker->SetLocalPosition(Vec3(0));
        });
    }
    // Rocks to a random side, by 1.5 to 4 on its base and by 2.25 to 6 otherwise.
    const float rock = side * Random().Range(0.3f, 0.8f) * (standsOnBase ? 5 : 7.5f);
    m_beatRotationTween.Kill();
    m_beatRotationTween = Tween::PunchRotation(speaker, Axis::RIGHT * rock, time, 2, 0.3f).OnKill([speaker] {
        speaker->SetLocalRotation(NO_ROTATION);
    });
}

} // namespace Tovemark::Games::Brantlow::Game
