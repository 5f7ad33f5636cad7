#pragma once

#include "engine/audio/SoundEvent.h"
#include "engine/core/Delegate.h"

namespace Tovemark::Engine {

class Playback;
class SceneObject;

NAMED_ENUM(PlaybackState, int, Stopped, Playing, Stopping);
NAMED_ENUM(StopMode, int, AllowFadeOut, Immediate);

struct Beat {
    /// Both count from 1.
    int beat;
    int bar;
    float tempo;
};

/// A handle to one use of a sound event; the engine owns the sound itself. Main thread. It stays valid until it has
/// been released and has stopped. Everything here is harmless on an empty or stale handle, and ignores the time scale.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(Playback* playback);

    bool IsValid() const;
    /// Playing from the moment of Start, also while paused.
    PlaybackState State() const;

    /// From the beginning, also when it is playing or has stopped.
    void Start() const;
    void Stop(StopMode mode = StopMode::AllowFadeOut) const;
    /// Gives it up; one that is playing finishes first.
    void Release() const;
    bool IsPaused() const;
    void SetPaused(bool paused) const;

    float Volume() const;
    void SetVolume(float volume) const;
    /// The value last set; the sound may still be on its way there. 0 for an unknown name.
    float Parameter(std::string_view name) const;
    /// An unknown name is ignored.
    void SetParameter(std::string_view name, float value) const;

    void SetPosition(Vec3 position) const;
    /// Follows the object, and stays where that was last when it is gone.
    void AttachTo(const SceneObject* object) const;
    void SetDistances(float min, float max) const;

    /// Called on the main thread at each beat of an event that has a tempo.
    void SetBeatCallback(Delegate<void(Beat)> callback) const;

    /// Never reused; 0 for the empty handle.
    ObjectId Id() const { return m_playback.Id(); }
    bool operator==(const EventInstance& other) const { return Id() == other.Id(); }

private:
    template <class F> void With(F use) const;

    Ref<Playback> m_playback;
};

} // namespace Tovemark::Engine
