/*
 * Plays and stops sounds, slides a sound's parameter, works a radio and sets off rumble. Sounds
 * started with Play go into one static map under their object and event, where Stop looks up the
 * newest and a change of activation or the end of the action clears the whole list. Because the
 * map is shared, sound actions with the same key act on each other's sounds. The parameter slide
 * runs as a routine held by its action, while radio and rumble requests are handed straight on.
 */
#include "game/scripting/actions/SoundActions.h"

#include "game/gameplay/Animate.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/props/Boombox.h"

namespace Tovemark::Games::Brantlow::Game {

void SoundAction::Describe(Type<SoundAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &SoundAction::m_ActionMode)
        .Field("m_SoundEvent", &SoundAction::m_SoundEvent)
        .Field("m_AttachToSceneObject", &SoundAction::m_AttachToSceneObject);
}

// Also silences what another action with the same object and event still holds, since the key is
// all that StopAll goes by.
void SoundAction::OnActivate() {
    GameAction::OnActivate();
    StopAll();
}

void SoundAction::OnDeactivate() {
    GameAction::OnDeactivate();
    StopAll();
}

void SoundAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    using Place = AudioManager::Place;
    // Without attachment the position is read here, after the delay, so the sound starts where the
    // object is now and not where it was when triggered.
    const Place place = m_AttachToSceneObject ? Place(this) : Place(transform()->Position());
    Perform([&] {
        switch (m_ActionMode) {
        case ActionModeSFX::PlayOneShot: AudioManager::Instance()->PlayOneShot(m_SoundEvent, place); break;
        case ActionModeSFX::Play:
            // Only this mode keeps the instance, so a one-shot can't be reached by Stop. The index
            // operator makes the list on the first Play.
            s_instances[Key()].push_back(AudioManager::Instance()->Play(m_SoundEvent, place));
            break;
        case ActionModeSFX::Stop: StopNewest(); break;
        }
    });
}

/// It stays listed, so that a second Stop does not reach an older one.
void SoundAction::StopNewest() const {
    // Uses find so that a Stop before any Play adds no empty list. After Play, Play and Stop, the
    // second sound is stopped and the first stays held until StopAll.
    if (const auto held = s_instances.find(Key()); held != s_instances.end() && !held->second.empty()) {
        AudioManager::Instance()->Stop(held->second.back());
    }
}

void SoundAction::StopAll() const {
    // Takes the list out of the map before the manager is tested, so the entry goes even at
    // shutdown, when there is no manager left. A second call finds nothing, so deactivation
    // followed by destruction stops each sound once.
    if (const auto held = s_instances.extract(Key()); held && AudioManager::Exists()) {
        for (const EventInstance& sound : held.mapped()) {
            AudioManager::Instance()->Stop(sound);
        }
    }
}

void SoundParameterAction::Describe(Type<SoundParameterAction>& type) {
    type.Base<GameAction>()
        .Field("m_EventReference", &SoundParameterAction::m_EventReference)
        .Field("m_ParameterName", &SoundParameterAction::m_ParameterName)
        .Field("m_ParameterChange", &SoundParameterAction::m_ParameterChange)
        .Field("m_ChangeTime", &SoundParameterAction::m_ChangeTime);
}

void SoundParameterAction::Execute(const TriggerEventArgs&) {
    RaiseStart();
    // Ends a slide still under way, or two routines would write the same parameter in turn.
    m_slide.Stop();
    m_slide = CompleteAfter(ChangeParameterOverTime(m_EventReference->Instance()));
}

void SoundParameterAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!m_EventReference, "No event reference selected");
    found.ErrorIf(m_EventReference && m_ParameterName.empty(), "No parameter name selected");
}

// The change is relative to the value read at the start: from 2 with a change of 3, t = 0.5 sets
// 3.5 and t = 1 sets 5.
Routine SoundParameterAction::ChangeParameterOverTime(EventInstance sound) {
    const float start = sound.Parameter(m_ParameterName);
    co_await Animate(m_ChangeTime, Ease::Linear,
                     [&](float t) { sound.SetParameter(m_ParameterName, start + m_ParameterChange * t); });
}

void BoomboxAction::Describe(Type<BoomboxAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &BoomboxAction::m_ActionMode)
        .Field("m_Mood", &BoomboxAction::m_Mood)
        .Field("m_Section", &BoomboxAction::m_Section)
        .Field("m_Muffle", &BoomboxAction::m_Muffle);
}

void BoomboxAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // Without a radio on the object the action does nothing.
    if (const Ref<Boombox> radio = GetComponent<Boombox>()) {
        switch (m_ActionMode) {
        case ActionModeBoombox::TogglePlay: radio->ToggleMusic(); break;
        case ActionModeBoombox::Muffle: radio->SetMuffle(m_Muffle); break;
        case ActionModeBoombox::ChangeTrack: radio->ChangeTrack(m_Mood, m_Section); break;
        }
    }
}

void RumbleAction::Describe(Type<RumbleAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &RumbleAction::m_ActionMode)
        .Field("m_RumbleType", &RumbleAction::m_RumbleType)
        .Field("m_Curve", &RumbleAction::m_Curve)
        .Field("m_LeftStrength", &RumbleAction::m_LeftStrength)
        .Field("m_RightStrength", &RumbleAction::m_RightStrength)
        .Field("m_Duration", &RumbleAction::m_Duration);
}

void RumbleAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // Tested after the delay, so an action disabled while it waits doesn't rumble.
    if (!Enabled()) {
        return;
    }
    if (m_ActionMode == ActionModeCustom::Default) {
        Rumble::Execute(m_RumbleType);
    } else {
        Rumble::Execute(m_Curve, {m_LeftStrength, m_RightStrength}, m_Duration);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
