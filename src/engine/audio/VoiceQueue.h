#pragma once

#include "engine/audio/AudioDevice.h"

#include <mutex>

namespace Tovemark::Engine {

/// A voice's source and its queue of buffers, which the feeder tops up on its own thread. The main thread owns the
/// settings, the pause and the end; the feeder owns the feed and the chunk it writes. Neither waits on the other's
/// work: the lock covers only the queue and the source's state, never the feed. Private to this folder.
class VoiceQueue {
public:
    static constexpr std::size_t BUFFERS = 4;

    VoiceQueue(int channels, int sampleRate, std::size_t chunkSamples, Voice::Feed feed);
    VoiceQueue(const VoiceQueue&) = delete;

    void Apply(const VoiceSettings& settings);
    void SetPaused(bool paused);
    /// Stops the sound and frees the source; the feeder then leaves it alone.
    void Close();
    bool IsClosed() const;

    /// The feeder's part: fills every played buffer and starts the source when it has something to play.
    void Refill();

private:
    bool HasRoom();
    void PlayIfDue();

    const int m_channels;
    const int m_sampleRate;
    Voice::Feed m_feed;
    std::vector<float> m_chunk;

    mutable std::mutex m_mutex;
    unsigned m_source = 0;
    unsigned m_filter = 0;
    std::array<unsigned, BUFFERS> m_buffers{};
    std::vector<unsigned> m_freeBuffers;
    bool m_paused = false;
    bool m_closed = false;
};

} // namespace Tovemark::Engine
