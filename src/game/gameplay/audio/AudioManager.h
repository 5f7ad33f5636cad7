#pragma once

#include "engine/audio/Audio.h"
#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// The facade through which the game plays sound. It lives for the whole run, and its delays are in game time.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    /// Where a sound is: following an object (or a component's object), or at a point; by default the world's origin.
    class Place {
    public:
        Place() : Place(Vec3(0)) {}
        Place(Vec3 worldPos) : m_position(worldPos) {}
        Place(const SceneObject* object) : m_object(object) {}
        Place(const Component* behaviour) : m_object(behaviour ? behaviour->sceneObject() : nullptr) {}
        template <class T> Place(const Ref<T>& target) : Place(target.Get()) {}

        void Put(const EventInstance& instance) const;

    private:
        Ref<const SceneObject> m_object;
        Vec3 m_position{0};
    };

    void PlayOneShot(const EventReference& sound, const Place& place = {});
    void PlayOneShot(const EventReference& sound, const Place& place, float delay);
    void PlayOneShot(const EventReference& sound, float delay) { PlayOneShot(sound, {}, delay); }

    // The instances that these two make are remembered until this manager stops them.
    EventInstance Play(const EventReference& sound, const Place& place = {});
    /// Placed at the main camera; the caller starts it.
    EventInstance CreateInstance(const EventReference& eventReference);

    /// The one remembered last.
    EventInstance GetCurrentInstance() const;
    bool IsPlaying(const EventInstance& instance) const { return instance.State() == PlaybackState::Playing; }
    bool IsPlaying() const;

    void Stop(const EventInstance& instance);
    void StopEventInstance() { StopEventInstance(m_eventInstances); }
    /// Fades out, releases and empties.
    void StopEventInstance(std::vector<EventInstance>& list);
    /// Forgets the remembered instances now, and stops them 2 s into the next scene.
    void StopEventInstanceAfterSceneLoad();
    void StartEventInstanceAfterSceneLoad(const EventReference& eventReference);
    void Reset3DAttributes(const EventInstance& instance);

    void SetGlobalParameter(std::string_view parameterName, float value);
    void ChangeParameter(const EventInstance& instance, std::string_view parameterName, float value);
    void ChangeParameterAfterSeconds(const EventInstance& instance, std::string parameterName, float value, float time);
    /// A straight ramp; without any time it sets nothing.
    void TweenParameter(const EventInstance& instance, std::string parameterName, float value, float time);
    void ToggleMusic(bool isMuted);
    void ToggleSFX(bool isMuted);
    void SetSuccessScale(int count);

private:
    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }

    Routine PlayOneShotAfterSecondsRoutine(EventReference sound, Place place, float delay);
    Routine StopEventInstanceAfterSceneLoadRoutine(std::vector<EventInstance> instances);
    Routine StartEventInstanceAfterSceneLoadRoutine(EventReference eventReference);
    static Routine ChangeParameterAfterSecondsRoutine(EventInstance instance, std::string name, float value,
                                                      float time);
    static Routine TweenParameterRoutine(EventInstance instance, std::string name, float value, float time);

    std::vector<EventInstance> m_eventInstances;
};

} // namespace Tovemark::Games::Brantlow::Game
