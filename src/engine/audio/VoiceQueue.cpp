/*
 * Feeds one OpenAL source from a small set of buffers that go round between a free list and the
 * source's queue. Refill takes back the played ones, decodes into the chunk, then queues it and
 * starts the source if need be. Closing and pausing may come from another thread in the middle of
 * that, so the state is checked again under the lock after each decode.
 */
#include "engine/audio/VoiceQueue.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace Tovemark::Engine {

VoiceQueue::VoiceQueue(int channels, int sampleRate, std::size_t chunkSamples, Voice::Feed feed)
    : m_channels(channels), m_sampleRate(sampleRate), m_feed(std::move(feed)), m_chunk(chunkSamples) {
    alGenSources(1, &m_source);
    alGenBuffers(m_buffers.size(), m_buffers.data());
    alGenFilters(1, &m_filter);
    alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    // All buffers begin free, so the first Refill can fill the whole queue.
    m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
}

void VoiceQueue::Apply(const VoiceSettings& settings) {
    // Even hard to one side some sound reaches the other ear.
    const float angle = settings.pan.value_or(0) * glm::radians(50.f);
    // The filter is a shelf above 5 kHz, which reaches down into the tune only when it is very deep.
    const float treble = std::pow(10.f, -3 * (1 - Clamp01(settings.brightness)));
    // The source sits at distance 1 in front of the listener, so pan changes only its direction:
    // pan 1 is 50 degrees, about (0.77, 0, -0.64). Brightness 1 gives a treble gain of 1, 0.5
    // about 0.03, and 0 gives 0.001.
    alSourcef(m_source, AL_GAIN, settings.gain);
    // OpenAL accepts only a pitch above zero.
    alSourcef(m_source, AL_PITCH, std::max(settings.pitch, 0.01f));
    // Left to itself OpenAL places only mono sounds; a pan forces it for stereo too.
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, settings.pan ? AL_TRUE : AL_AUTO_SOFT);
    alSource3f(m_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alFilterf(m_filter, AL_LOWPASS_GAINHF, treble);
    // Attaching copies the filter's values into the source, so this has to follow every change to
    // the filter.
    alSourcei(m_source, AL_DIRECT_FILTER, static_cast<ALint>(m_filter));
}

void VoiceQueue::SetPaused(bool paused) {
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_paused, paused) == paused) {
        return;
    }
    if (paused) {
        alSourcePause(m_source);
    } else {
        PlayIfDue();
    }
}

void VoiceQueue::Close() {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    // The source goes first, because a buffer that is still queued on one cannot be deleted.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(m_buffers.size(), m_buffers.data());
    alDeleteFilters(1, &m_filter);
}

bool VoiceQueue::IsClosed() const {
    const std::lock_guard lock(m_mutex);
    return m_closed;
}

void VoiceQueue::Refill() {
    while (HasRoom()) {
        const std::size_t count = m_feed(m_chunk);
        const std::lock_guard lock(m_mutex);
        // The feed ran without the lock, so Close may have deleted the source meanwhile; this
        // check keeps the chunk from being sent to it.
        if (count == 0 || m_closed) {
            return;
        }
        alBufferData(m_freeBuffers.back(), m_channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     m_chunk.data(), static_cast<ALsizei>(count * sizeof(float)), m_sampleRate);
        alSourceQueueBuffers(m_source, 1, &m_freeBuffers.back());
        m_freeBuffers.pop_back();
        // A source that runs out of buffers stops by itself, so it may need starting again after
        // any of them.
        PlayIfDue();
    }
}

// Played buffers return to the free list here, each written by OpenAL into the new slot at its
// end.
bool VoiceQueue::HasRoom() {
    const std::lock_guard lock(m_mutex);
    if (m_closed || m_paused) {
        return false;
    }
    ALint played = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        alSourceUnqueueBuffers(m_source, 1, &m_freeBuffers.emplace_back());
    }
    return !m_freeBuffers.empty();
}

// Callers hold the lock. Fewer free buffers than there are in all means at least one is queued.
void VoiceQueue::PlayIfDue() {
    ALint state = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (!m_paused && state != AL_PLAYING && m_freeBuffers.size() < m_buffers.size()) {
        alSourcePlay(m_source);
    }
}

} // namespace Tovemark::Engine
