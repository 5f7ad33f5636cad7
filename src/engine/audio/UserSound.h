#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <span>
#include <vector>

namespace Tovemark::Engine {

class Voice;

/// A ring of samples that plays round and round on the whole mix, while its owner writes behind the play position.
/// Main thread. Positions and lengths count single interleaved samples.
class UserSound : public Object {
public:
    UserSound(int channels, int sampleRate, std::size_t length);
    UserSound(const UserSound&) = delete;
    ~UserSound() override;

    void Play();
    bool IsPlaying() const { return m_playing; }
    void SetPaused(bool paused) { m_paused = paused; }
    /// In frames a second.
    void SetFrequency(float frequency) { m_frequency = frequency; }

    std::size_t Length() const { return m_ring.size(); }
    /// Where the mixer reads next. It moves less than a full round in a frame.
    std::size_t Position() const { return m_position; }
    /// A stretch to write, in two pieces where it passes the end.
    std::array<std::span<float>, 2> Lock(std::size_t offset, std::size_t count);

    /// For the frame loop.
    static void UpdateAll(float delta);

private:
    void Update(float delta);
    std::size_t Take(std::span<float> samples);

    int m_channels;
    int m_sampleRate;
    float m_frequency;
    std::vector<float> m_ring;
    std::size_t m_position = 0;
    /// What the mixer may still take in this frame.
    std::size_t m_allowance = 0;
    bool m_playing = false;
    bool m_paused = false;
    std::unique_ptr<Voice> m_voice;
};

} // namespace Tovemark::Engine
