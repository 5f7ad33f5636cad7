#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <span>

namespace Tovemark::Engine {

/// The mixer: a sound card, or memory. Without either, everything plays on in silence. Private to this folder.
class AudioDevice {
public:
    static constexpr int MIX_RATE = 44100;

    /// Logs a warning when there is no sound card.
    static void OpenSoundCard();
    /// False when a sound card is open instead.
    static bool OpenMemory();
    static bool IsOpen();
    /// Mixes the next interleaved stereo samples of the memory device.
    static void Render(std::span<float> samples);
    static void Close();
};

/// How a voice sounds at the moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float brightness = 1;
    /// -1 is left and 1 right; a voice without it keeps its own channels.
    std::optional<float> pan;
};

/// One stream of samples in the mix. The device must be open for as long as it lives.
class Voice {
public:
    /// Writes the next interleaved samples and says how many; 0 when there are none for now.
    using Feed = std::function<std::size_t(std::span<float> samples)>;

    /// It keeps `secondsAhead` of sound queued, which is how long a stalled frame can be without a gap.
    Voice(int channels, int sampleRate, float secondsAhead, Feed feed);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Applies the settings and tops up the queue; call it every frame.
    void Update(const VoiceSettings& settings, bool paused);

private:
    void Refill();

    int m_channels;
    int m_sampleRate;
    Feed m_feed;
    std::vector<float> m_chunk;
    unsigned m_source = 0;
    unsigned m_filter = 0;
    std::array<unsigned, 4> m_buffers{};
    std::vector<unsigned> m_freeBuffers;
};

} // namespace Tovemark::Engine
