#pragma once

#include "engine/audio/Audio.h"
#include "game/platform/input/Rumble.h"
#include "game/scripting/GameAction.h"
#include "game/scripting/actions/ActionModes.h"

// The actions that are heard or felt.
namespace Tovemark::Games::Brantlow::Game {

/// Sound actions on one object with one event share their held sounds.
struct SoundKey {
    ObjectId sceneObject;
    EventReference soundEvent;

    auto operator<=>(const SoundKey&) const = default;
};

/// Plays a sound once, starts one and holds it, or stops the one held last. No held sound outlives its action.
class SoundAction : public GameActionDelay {
public:
    static void Describe(Type<SoundAction>& type);

    ActionModeSFX ActionMode() const { return m_ActionMode; }
    const EventReference& SoundEvent() const { return m_SoundEvent; }
    const std::string& SoundName() const { return m_SoundEvent.path; }
    SoundKey Key() const { return {sceneObject()->InstanceId(), m_SoundEvent}; }
    void SetInternal(ActionModeSFX mode, const EventReference& event) {
        std::tie(m_ActionMode, m_SoundEvent) = std::tie(mode, event);
    }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override { StopAll(); }
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override {
        found.ErrorIf(m_SoundEvent.IsEmpty(), "Sound Event is not set.");
    }
    void StopNewest() const;
    void StopAll() const;

    static inline std::map<SoundKey, std::vector<EventInstance>> s_instances;

    ActionModeSFX m_ActionMode = ActionModeSFX::PlayOneShot;
    EventReference m_SoundEvent;
    bool m_AttachToSceneObject = false;
};

/// Slides a parameter of what an emitter plays by a fixed amount.
class SoundParameterAction : public GameAction {
public:
    static void Describe(Type<SoundParameterAction>& type);
    void Execute(const TriggerEventArgs&) override;

private:
    void Diagnose(Diagnostics& found) const override;
    Routine ChangeParameterOverTime(EventInstance sound);

    Ref<AudioEmitter> m_EventReference;
    std::string m_ParameterName;
    float m_ParameterChange = 0;
    float m_ChangeTime = 0;
    RoutineHandle m_slide;
};

/// Works the radio on its object. It never completes.
class BoomboxAction : public GameActionDelay {
public:
    static void Describe(Type<BoomboxAction>& type);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;

    ActionModeBoombox m_ActionMode = ActionModeBoombox::TogglePlay;
    int m_Mood = 0;
    int m_Section = 0;
    float m_Muffle = 0;
};

/// Rumbles by a preset or by its own curve. It never completes.
class RumbleAction : public GameActionDelay {
public:
    static void Describe(Type<RumbleAction>& type);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;

    ActionModeCustom m_ActionMode = ActionModeCustom::Default;
    RumbleType m_RumbleType = RumbleType::Basic;
    Curve m_Curve{{0, 0, 0.f, 0.f}, {0.5f, 1, 0.f, 0.f}, {1, 0, 0.f, 0.f}};
    float m_LeftStrength = 0.5f;
    float m_RightStrength = 0.5f;
    float m_Duration = 0.5f;
};

} // namespace Tovemark::Games::Brantlow::Game
