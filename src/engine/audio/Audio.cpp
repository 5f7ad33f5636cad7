/*
 * Keeps the list of playbacks and drives them once a frame. CreateInstance adds a Playback and
 * returns a handle to it. Update, which InstallAudio joins to the Effects phase, takes the
 * listener's pose, advances the playbacks, drops those that are released and stopped, and last
 * mixes the frame if a recording runs. Bus volumes, global parameters and the mute flag are shared
 * state that playbacks read through GainOf and GlobalParameter, so a change is heard from their
 * next update.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Playback.h"
#include "engine/audio/UserSound.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/scene/Frame.h"

#include <ranges>

namespace Tovemark::Engine {
namespace {

static_assert(Audio::RECORDING_RATE == AudioDevice::MIX_RATE);

using Values = std::map<std::string, float, std::less<>>;

std::vector<std::unique_ptr<Playback>> s_playbacks;
Values s_globals;
Values s_busVolumes;
bool s_muted = false;
Ref<AudioListener> s_listener;
Pose s_listenerPose;
std::optional<std::vector<float>> s_recording;

template <class F> void ForEachBusVolume(F visit) {
    for (const Ref<SoundBank>& bank : SoundBank::All()) {
        for (const auto& [bus, parameter] : bank->BusVolumes()) {
            visit(bus, parameter);
        }
    }
}

// Appends one frame's mix: 0.02 seconds give 882 sample pairs, so 1764 floats. Only the part just
// added goes to the device.
void Record(float seconds) {
    const std::size_t before = s_recording->size();
    s_recording->resize(before + 2 * static_cast<std::size_t>(RoundToInt(seconds * Audio::RECORDING_RATE)));
    AudioDevice::Render(std::span(*s_recording).subspan(before));
}

void Update() {
    const float delta = Time::UnscaledDelta();
    if (s_listener) {
        s_listenerPose = {s_listener->transform()->Position(), s_listener->transform()->Rotation()};
    }
    // The size is read anew each round, so a playback created in a callback is updated in this
    // same frame. Growth moves the pointers, not the playback that is running.
    for (std::size_t i = 0; i < s_playbacks.size(); ++i) { // NOLINT(modernize-loop-convert): beat callbacks add to it
        s_playbacks[i]->Update(delta, s_listenerPose);
    }
    std::erase_if(s_playbacks, [](const std::unique_ptr<Playback>& playback) { return playback->IsOver(); });
    UserSound::UpdateAll(delta);
    if (s_recording) {
        Record(delta);
    }
}

} // namespace

EventInstance Audio::CreateInstance(const EventReference& event) {
    const SoundEvent* described = SoundBank::FindEvent(event.path);
    return EventInstance(described ? s_playbacks.emplace_back(std::make_unique<Playback>(*described)).get() : nullptr);
}

// Released at once, so the playback goes when it ends; without that it would stay in the list.
// Start comes first because a playback that is released and stopped counts as over and ignores it.
void Audio::PlayOneShot(const EventReference& event, Vec3 position) {
    const EventInstance instance = CreateInstance(event);
    instance.SetPosition(position);
    instance.Start();
    instance.Release();
}

void Audio::PlayOneShotAttached(const EventReference& event, const SceneObject* object) {
    const EventInstance instance = CreateInstance(event);
    instance.AttachTo(object);
    instance.Start();
    instance.Release();
}

float Audio::GlobalParameter(std::string_view name) {
    if (const auto found = s_globals.find(name); found != s_globals.end()) {
        return found->second;
    }
    // A bus parameter has to default to 1, as GainOf multiplies by it and 0 would silence the bus.
    bool scalesABus = false;
    ForEachBusVolume([&](const std::string&, const std::string& parameter) { scalesABus |= parameter == name; });
    return scalesABus ? 1 : 0;
}

void Audio::SetGlobalParameter(std::string_view name, float value) {
    s_globals[std::string(name)] = value;
}

void Audio::SetBusVolume(std::string_view bus, float volume) {
    s_busVolumes[std::string(bus)] = volume;
}

// With "bus:/" set to 0.5 and "bus:/music" to 0.4, a sound on "bus:/music/menu" gets 0.2. A
// parameter's factor is held between 0 and 1, a set volume is not.
float Audio::GainOf(std::string_view bus) {
    float gain = s_muted ? 0 : 1;
    for (const auto& [path, volume] : s_busVolumes) {
        gain *= bus.starts_with(path) ? volume : 1;
    }
    ForEachBusVolume([&](const std::string& path, const std::string& parameter) {
        gain *= bus.starts_with(path) ? Clamp01(GlobalParameter(parameter)) : 1;
    });
    return gain;
}

void Audio::StopAll(std::string_view bus, StopMode mode) {
    for (const std::unique_ptr<Playback>& playback : s_playbacks) {
        if (playback->Event().bus.starts_with(bus)) {
            playback->Stop(mode);
        }
    }
}

bool Audio::IsMuted() {
    return s_muted;
}

void Audio::SetMuted(bool muted) {
    s_muted = muted;
}

bool Audio::StartRecording() {
    if (AudioDevice::OpenMemory()) {
        s_recording.emplace();
    }
    return s_recording.has_value();
}

std::vector<float> Audio::StopRecording() {
    return std::exchange(s_recording, std::nullopt).value_or(std::vector<float>());
}

// Walks from the newest playback to the oldest, so the oldest give way. With maxInstances at 2,
// room is 1: the newest other one that plays passes and takes room to 0, and those before it fade
// out. One that is already stopping takes no room.
void Audio::MakeRoomFor(const Playback& starting) {
    int room = starting.Event().maxInstances - 1;
    for (const auto& other : std::views::reverse(s_playbacks)) {
        const bool competes = other.get() != &starting && &other->Event() == &starting.Event();
        if (competes && other->State() == PlaybackState::Playing && room-- <= 0) {
            other->Stop(StopMode::AllowFadeOut);
        }
    }
}

void AudioListener::OnActivate() {
    s_listener = this;
}

void AudioListener::OnDeactivate() {
    // Another listener may have taken over since, and has to stay.
    s_listener = s_listener == this ? nullptr : s_listener;
}

void AudioEmitter::Describe(Type<AudioEmitter>& type) {
    type.Field("event", &AudioEmitter::m_event)
        .Field("playOnActivate", &AudioEmitter::m_playOnActivate)
        .Field("parameters", &AudioEmitter::m_parameters);
}

void AudioEmitter::Play() {
    Stop();
    m_instance = Audio::CreateInstance(m_event);
    for (const auto& [name, value] : m_parameters) {
        m_instance.SetParameter(name, value);
    }
    m_instance.AttachTo(sceneObject());
    m_instance.Start();
}

void AudioEmitter::Stop() {
    m_instance.Stop();
    m_instance.Release();
}

void AudioEmitter::OnActivate() {
    if (m_playOnActivate) {
        Play();
    }
}

void InstallAudio() {
    Types::Register<SoundBank, AudioListener, AudioEmitter>();
    Assets::RegisterFileType<SoundSample>(".ogg");
    Frame::On(Phase::Effects) += &Update;
    if (!Application::Info().headless && !Application::Info().scripted) {
        AudioDevice::OpenSoundCard();
    }
}

void StopAudio() {
    // Voices need an open device for as long as they live, so the playbacks go first.
    s_playbacks.clear();
    AudioDevice::Close();
}

} // namespace Tovemark::Engine
