#pragma once

#include "engine/audio/EventInstance.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// Plays sound events and holds the buses and global parameters. Main thread.
/// Buses are paths; "bus:/" is the whole mix, and a bus includes those whose paths begin with its own.
class Audio {
public:
    /// Not yet started. An unknown event gives the empty handle.
    static EventInstance CreateInstance(const EventReference& event);
    static void PlayOneShot(const EventReference& event, Vec3 position = {});
    static void PlayOneShotAttached(const EventReference& event, const SceneObject* object);

    /// A parameter that scales a bus is 1 until it is set, any other 0.
    static float GlobalParameter(std::string_view name);
    static void SetGlobalParameter(std::string_view name, float value);

    static void SetBusVolume(std::string_view bus, float volume);
    /// Everything that scales a sound on that bus, multiplied.
    static float GainOf(std::string_view bus);
    static void StopAll(std::string_view bus, StopMode mode = StopMode::AllowFadeOut);

    static bool IsMuted();
    static void SetMuted(bool muted);

    /// Mixes to memory from now on, frame by frame. False when the mix goes to a sound card.
    static bool StartRecording();
    /// What has been mixed since then: interleaved stereo at RECORDING_RATE.
    static std::vector<float> StopRecording();
    static constexpr int RECORDING_RATE = 44100;

private:
    friend class Playback;
    static void MakeRoomFor(const Playback& starting);
};

/// Where sound is heard from. The one activated last counts, and when there is none its last pose stays.
class AudioListener : public Component {
private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Plays an event at its object for as long as that is active.
class AudioEmitter : public Component {
public:
    static void Describe(Type<AudioEmitter>& type);

    const EventInstance& Instance() const { return m_instance; }
    void Play();
    void Stop();

private:
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

    EventReference m_event;
    bool m_playOnActivate = true;
    OrderedMap<std::string, float> m_parameters;
    EventInstance m_instance;
};

/// Registers this folder's types and joins it to the frame. A headless or scripted run opens no sound card.
void InstallAudio();
void StopAudio();

} // namespace Tovemark::Engine
