/*
 * Forwards calls on a handle to the Playback behind it, if that is still there and not over.
 * Changes go through With, which otherwise does nothing; reads test IsValid themselves and fall
 * back to Stopped, false or 0. Volume, pause, place and distances are plain fields that
 * Playback::Update picks up on its next run.
 */
#include "engine/audio/EventInstance.h"

#include "engine/audio/Playback.h"

namespace Tovemark::Engine {

EventInstance::EventInstance(Playback* playback) : m_playback(playback) {}

template <class F> void EventInstance::With(F use) const {
    if (IsValid()) {
        use(*m_playback);
    }
}

// A released playback that has stopped stays in memory until Audio's next update, so the pointer
// alone does not tell.
bool EventInstance::IsValid() const {
    return m_playback && !m_playback->IsOver();
}

PlaybackState EventInstance::State() const {
    return IsValid() ? m_playback->State() : PlaybackState::Stopped;
}

void EventInstance::Start() const {
    With([](Playback& playback) { playback.Start(); });
}

void EventInstance::Stop(StopMode mode) const {
    With([&](Playback& playback) { playback.Stop(mode); });
}

// Only sets a mark. If the playback is stopped it is over from here on, and a later Start through
// the handle does nothing.
void EventInstance::Release() const {
    With([](Playback& playback) { playback.released = true; });
}

bool EventInstance::IsPaused() const {
    return IsValid() && m_playback->paused;
}

void EventInstance::SetPaused(bool paused) const {
    With([&](Playback& playback) { playback.paused = paused; });
}

float EventInstance::Volume() const {
    return IsValid() ? m_playback->volume : 0;
}

void EventInstance::SetVolume(float volume) const {
    With([&](Playback& playback) { playback.volume = volume; });
}

float EventInstance::Parameter(std::string_view name) const {
    return IsValid() ? m_playback->Parameter(name) : 0;
}

void EventInstance::SetParameter(std::string_view name, float value) const {
    With([&](Playback& playback) { playback.SetParameter(name, value); });
}

void EventInstance::SetPosition(Vec3 position) const {
    With([&](Playback& playback) {
        // Playback::Update would otherwise overwrite the position with the attachment's.
        playback.attachment = nullptr;
        playback.position = position;
    });
}

void EventInstance::AttachTo(const SceneObject* object) const {
    With([&](Playback& playback) {
        playback.attachment = object ? object->transform() : nullptr;
        playback.position = object ? object->transform()->Position() : playback.position;
    });
}

void EventInstance::SetDistances(float min, float max) const {
    With([&](Playback& playback) { playback.distances = {min, max}; });
}

void EventInstance::SetBeatCallback(Delegate<void(Beat)> callback) const {
    With([&](Playback& playback) { playback.onBeat = std::move(callback); });
}

} // namespace Tovemark::Engine
