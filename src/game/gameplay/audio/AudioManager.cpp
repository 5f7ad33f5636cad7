#include "game/gameplay/audio/AudioManager.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

auto LoadingSceneIsOver() {
    return Yield::Until([] { return Scenes::ActiveName() != "Loading"; });
}

EventInstance StartAt(const EventReference& sound, const AudioManager::Place& place) {
    const EventInstance instance = Audio::CreateInstance(sound);
    place.Put(instance);
    instance.Start();
    return instance;
}

} // namespace

void AudioManager::Place::Put(const EventInstance& instance) const {
    m_object ? instance.AttachTo(m_object) : instance.SetPosition(m_position);
}

void AudioManager::PlayOneShot(const EventReference& sound, const Place& place) {
    StartAt(sound, place).Release();
}

void AudioManager::PlayOneShot(const EventReference& sound, const Place& place, float delay) {
    StartRoutine(PlayOneShotAfterSecondsRoutine(sound, place, delay));
}

EventInstance AudioManager::Play(const EventReference& sound, const Place& place) {
    return m_eventInstances.emplace_back(StartAt(sound, place));
}

EventInstance AudioManager::CreateInstance(const EventReference& eventReference) {
    const EventInstance instance = Audio::CreateInstance(eventReference);
    Reset3DAttributes(instance);
    return m_eventInstances.emplace_back(instance);
}

EventInstance AudioManager::GetCurrentInstance() const {
    return m_eventInstances.empty() ? EventInstance() : m_eventInstances.back();
}

bool AudioManager::IsPlaying() const {
    return std::ranges::any_of(m_eventInstances, [this](const EventInstance& instance) { return IsPlaying(instance); });
}

void AudioManager::Stop(const EventInstance& instance) {
    if (!instance.IsValid()) {
        return;
    }
    instance.Stop();
    instance.Release();
    if (const auto found = std::ranges::find(m_eventInstances, instance); found != m_eventInstances.end()) {
        m_eventInstances.erase(found);
    }
}

void AudioManager::StopEventInstance(std::vector<EventInstance>& list) {
    for (const EventInstance& instance : list) {
        instance.Stop();
        instance.Release();
    }
    list.clear();
}

void AudioManager::StopEventInstanceAfterSceneLoad() {
    StartRoutine(StopEventInstanceAfterSceneLoadRoutine(std::exchange(m_eventInstances, {})));
}

void AudioManager::StartEventInstanceAfterSceneLoad(const EventReference& eventReference) {
    StartRoutine(StartEventInstanceAfterSceneLoadRoutine(eventReference));
}

void AudioManager::Reset3DAttributes(const EventInstance& instance) {
    if (const Ref<Camera> camera = Camera::Main()) {
        instance.SetPosition(camera->transform()->Position());
    }
}

void AudioManager::SetGlobalParameter(std::string_view parameterName, float value) {
    Audio::SetGlobalParameter(parameterName, value);
}

void AudioManager::ChangeParameter(const EventInstance& instance, std::string_view parameterName, float value) {
    instance.SetParameter(parameterName, value);
}

void AudioManager::ChangeParameterAfterSeconds(const EventInstance& instance, std::string parameterName, float value,
                                               float time) {
    StartRoutine(ChangeParameterAfterSecondsRoutine(instance, std::move(parameterName), value, time));
}

void AudioManager::TweenParameter(const EventInstance& instance, std::string parameterName, float value, float time) {
    StartRoutine(TweenParameterRoutine(instance, std::move(parameterName), value, time));
}

void AudioManager::ToggleMusic(bool isMuted) {
    Audio::SetBusVolume("bus:/Music", isMuted ? 0 : 1);
}

void AudioManager::ToggleSFX(bool isMuted) {
    Audio::SetBusVolume("bus:/SFX", isMuted ? 0 : 1);
}

void AudioManager::SetSuccessScale(int count) {
    SetGlobalParameter("SuccessScale", static_cast<float>(std::clamp(count, 0, 2)));
}

Routine AudioManager::PlayOneShotAfterSecondsRoutine(EventReference sound, Place place, float delay) {
    co_await Yield::WaitSeconds(delay);
    PlayOneShot(sound, place);
}

Routine AudioManager::StopEventInstanceAfterSceneLoadRoutine(std::vector<EventInstance> instances) {
    co_await LoadingSceneIsOver();
    co_await Yield::WaitSeconds(2);
    StopEventInstance(instances);
}

Routine AudioManager::StartEventInstanceAfterSceneLoadRoutine(EventReference eventReference) {
    co_await LoadingSceneIsOver();
    CreateInstance(eventReference).Start();
}

Routine AudioManager::ChangeParameterAfterSecondsRoutine(EventInstance instance, std::string name, float value,
                                                         float time) {
    co_await Yield::WaitSeconds(time);
    instance.SetParameter(name, value);
}

Routine AudioManager::TweenParameterRoutine(EventInstance instance, std::string name, float value, float time) {
    const float start = instance.Parameter(name);
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        instance.SetParameter(name, Lerp(start, value, elapsed / time));
        co_await Yield::NextFrame;
    }
}

} // namespace Tovemark::Games::Brantlow::Game
