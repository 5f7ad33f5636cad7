#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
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

class VoiceQueue;

/// One stream of samples in the mix. The device must be open for as long as it lives.
class Voice {
public:
    /// Writes the next interleaved samples and says how many; 0 when there are none for now.
    using Feed = std::function<std::size_t(std::span<float> samples)>;
    /// A feed that decodes runs on the audio thread, which shares nothing else with it; one that copies what the main
    /// thread writes runs there, in Update.
    enum class Feeding { OnMainThread, OnAudioThread };

    /// It keeps `secondsAhead` of sound queued, which is how long its feeder can stall without a gap.
    Voice(int channels, int sampleRate, float secondsAhead, Feed feed, Feeding feeding);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Applies the settings, and tops up the queue of a voice fed on the main thread; call it every frame.
    void Update(const VoiceSettings& settings, bool paused);

private:
    std::shared_ptr<VoiceQueue> m_queue;
    Feeding m_feeding;
    bool m_handedOver = false;
};

} // namespace Tovemark::Engine
