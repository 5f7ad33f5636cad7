#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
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
    if (!Start(OpenQuietly(), {})) {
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
    alcRenderSamplesSOFT(s_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void AudioDevice::Close() {
    if (s_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(s_context, nullptr));
    }
    if (s_device) {
        alcCloseDevice(std::exchange(s_device, nullptr));
    }
    s_rendersToMemory = false;
}

Voice::Voice(int channels, int sampleRate, float secondsAhead, Feed feed)
    : m_channels(channels), m_sampleRate(sampleRate), m_feed(std::move(feed)) {
    const auto frames = static_cast<std::size_t>(secondsAhead * static_cast<float>(sampleRate)) / m_buffers.size();
    m_chunk.resize(frames * channels);
    alGenSources(1, &m_source);
    alGenBuffers(m_buffers.size(), m_buffers.data());
    alGenFilters(1, &m_filter);
    alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
}

Voice::~Voice() {
    alDeleteSources(1, &m_source);
    alDeleteBuffers(m_buffers.size(), m_buffers.data());
    alDeleteFilters(1, &m_filter);
}

void Voice::Update(const VoiceSettings& settings, bool paused) {
    // Even hard to one side some sound reaches the other ear.
    const float angle = settings.pan.value_or(0) * glm::radians(50.f);
    // The filter is a shelf above 5 kHz, which reaches down into the tune only when it is very deep.
    const float treble = std::pow(10.f, -3 * (1 - Clamp01(settings.brightness)));
    alSourcef(m_source, AL_GAIN, settings.gain);
    alSourcef(m_source, AL_PITCH, std::max(settings.pitch, 0.01f));
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, settings.pan ? AL_TRUE : AL_AUTO_SOFT);
    alSource3f(m_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alFilterf(m_filter, AL_LOWPASS_GAINHF, treble);
    alSourcei(m_source, AL_DIRECT_FILTER, static_cast<ALint>(m_filter));

    ALint state = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (paused) {
        alSourcePause(m_source);
        return;
    }
    Refill();
    if (state != AL_PLAYING && m_freeBuffers.size() < m_buffers.size()) {
        alSourcePlay(m_source);
    }
}

void Voice::Refill() {
    ALint played = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        alSourceUnqueueBuffers(m_source, 1, &m_freeBuffers.emplace_back());
    }
    while (!m_freeBuffers.empty()) {
        const std::size_t count = m_feed(m_chunk);
        if (count == 0) {
            return;
        }
        alBufferData(m_freeBuffers.back(), m_channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     m_chunk.data(), static_cast<ALsizei>(count * sizeof(float)), m_sampleRate);
        alSourceQueueBuffers(m_source, 1, &m_freeBuffers.back());
        m_freeBuffers.pop_back();
    }
}

} // namespace Tovemark::Engine
