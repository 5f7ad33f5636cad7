#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EventInstance.h"
#include "engine/scene/Instantiation.h"

#include <list>

namespace Tovemark::Engine {

/// The sound behind an EventInstance. Its timeline runs on the clock, with or without a device, so that beats and
/// endings are the same in a silent run. Private to this folder.
class Playback : public Object {
public:
    explicit Playback(const SoundEvent& event);

    const SoundEvent& Event() const { return m_event; }
    PlaybackState State() const { return m_state; }
    bool IsOver() const { return released && m_state == PlaybackState::Stopped; }

    void Start();
    void Stop(StopMode mode);
    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value);

    void Update(float delta, const Pose& listener);

    bool released = false;
    bool paused = false;
    float volume = 1;
    Vec3 position{0};
    Ref<const Transform> attachment;
    Vec2 distances;
    Delegate<void(Beat)> onBeat;

private:
    using Factors = std::array<float, 5>;

    struct Seeking {
        float target;
        float value;
    };

    /// One layer as it plays.
    struct Track {
        const SoundLayer* layer;
        Ref<SoundSample> sample;
        double time = 0;
        /// Falls to 0 once the track's section has been left.
        float fade = 1;
        bool leaving = false;
        std::unique_ptr<Voice> voice;
    };

    void SeekParameters(float delta);
    void EnterSection();
    void CountBeats();
    void Advance(Track& track, float delta, const Factors& factors, const VoiceSettings& placed);
    void OpenVoice(Track& track) const;
    Factors Drive(Factors factors, const std::vector<SoundDrive>& drives) const;
    VoiceSettings Place(const Pose& listener, const Factors& factors) const;
    int WantedSection() const;

    const SoundEvent& m_event;
    std::map<std::string, Seeking, std::less<>> m_parameters;
    std::list<Track> m_tracks;
    PlaybackState m_state = PlaybackState::Stopped;
    /// Until its first frame it takes parameters at once, and has not chosen a section.
    bool m_fresh = true;
    int m_section = 0;
    double m_sectionTime = 0;
    int m_beatsPassed = 0;
    float m_fade = 1;
    float m_gainVariation = 1;
    float m_pitchVariation = 1;
};

} // namespace Tovemark::Engine
