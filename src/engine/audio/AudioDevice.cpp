#include "engine/audio/AudioDevice.h"

#include "engine/audio/Streamer.h"
#include "engine/audio/VoiceQueue.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Tovemark::Engine {
namespace {

ALCdevice* s_device = nullptr;
ALCcontext* s_context = nullptr;
bool s_rendersToMemory = false;

bool Start(ALCdevice* device, std::vector<ALCint> attributes) {
    // The limiter keeps a pile of impacts from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    s_device = device;
    s_context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!s_context) {
        AudioDevice::Close();
        return false;
    }
    alcMakeContextCurrent(s_context);
    alDistanceModel(AL_NONE);
    return true;
}

/// The drivers that the library tries each complain on the standard error stream when they find no card.
ALCdevice* OpenQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

} // namespace

void AudioDevice::OpenSoundCard() {
    if (Start(OpenQuietly(), {})) {
        Streamer::StartThread();
    } else {
        Log::Warning("There is no sound device, so the game is silent.");
    }
}

bool AudioDevice::OpenMemory() {
    if (!IsOpen()) {
        setenv("ALSOFT_DRIVERS", "null", 1);
        s_rendersToMemory =
            Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_FLOAT_SOFT, ALC_FREQUENCY, MIX_RATE});
    }
    return s_rendersToMemory;
}

bool AudioDevice::IsOpen() {
    return s_context != nullptr;
}

void AudioDevice::Render(std::span<float> samples) {
    Streamer::Pump();
    alcRenderSamplesSOFT(s_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void AudioDevice::Close() {
    Streamer::StopThread();
    if (s_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(s_context, nullptr));
    }
    if (s_device) {
        alcCloseDevice(std::exchange(s_device, nullptr));
    }
    s_rendersToMemory = false;
}

Voice::Voice(int channels, int sampleRate, float secondsAhead, Feed feed, Feeding feeding) : m_feeding(feeding) {
    const auto frames = static_cast<std::size_t>(secondsAhead * static_cast<float>(sampleRate)) / VoiceQueue::BUFFERS;
    m_queue = std::make_shared<VoiceQueue>(channels, sampleRate, frames * channels, std::move(feed));
}

Voice::~Voice() {
    m_queue->Close();
}

void Voice::Update(const VoiceSettings& settings, bool paused) {
    m_queue->Apply(settings);
    m_queue->SetPaused(paused);
    if (m_feeding == Feeding::OnMainThread) {
        m_queue->Refill();
    } else if (!std::exchange(m_handedOver, true)) {
        // Only now, so that it starts with its settings.
        Streamer::Add(m_queue);
    }
}

} // namespace Tovemark::Engine

/// The sound library's mixing thread meets the callers' through atomics of its own, which the thread sanitizer cannot
/// see in a library it did not build, so it takes the library's copies for races.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "race:libopenal.so\n";
}
