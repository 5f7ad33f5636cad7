/*
 * Plays a ring of samples that its owner keeps rewriting. Play puts the sound in a shared list,
 * and UpdateAll then visits it once a frame, renewing the allowance before the voice can take
 * anything. With an open device the voice pulls samples through Take on the main thread; with no
 * voice, the position moves by elapsed time instead, so an owner that follows it keeps working.
 */
#include "engine/audio/UserSound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

namespace Tovemark::Engine {
namespace {

constexpr float SECONDS_AHEAD = 0.08f;

std::vector<UserSound*> s_playing;

} // namespace

// The length is cut to whole frames, two at least: 5 samples in stereo become 2 frames, a ring of
// 4. Two frames leave an allowance above zero in Update.
UserSound::UserSound(int channels, int sampleRate, std::size_t length)
    : m_channels(channels), m_sampleRate(sampleRate), m_frequency(static_cast<float>(sampleRate)),
      m_ring(std::max<std::size_t>(length / channels, 2) * channels) {}

UserSound::~UserSound() {
    // The list holds bare pointers, so a sound must leave it before it is gone.
    std::erase(s_playing, this);
}

void UserSound::Play() {
    // A second Play changes nothing; listing the sound twice would update it twice a frame.
    if (!std::exchange(m_playing, true)) {
        s_playing.push_back(this);
    }
}

// With a ring of 8, offset 6 and count 5 give 2 samples at the end and 3 at the start. Without a
// wrap the second piece is empty.
std::array<std::span<float>, 2> UserSound::Lock(std::size_t offset, std::size_t count) {
    offset %= m_ring.size();
    count = std::min(count, m_ring.size());
    const std::size_t beforeEnd = std::min(count, m_ring.size() - offset);
    return {std::span(m_ring).subspan(offset, beforeEnd), std::span(m_ring).first(count - beforeEnd)};
}

void UserSound::UpdateAll(float delta) {
    for (UserSound* sound : s_playing) {
        sound->Update(delta);
    }
}

void UserSound::Update(float delta) {
    // One frame short of a full round: after a whole one the position would be back where it was,
    // and look as if nothing had played.
    m_allowance = m_ring.size() - m_channels;
    if (!m_voice && AudioDevice::IsOpen()) {
        m_voice = std::make_unique<Voice>(
            m_channels, m_sampleRate, SECONDS_AHEAD, [this](std::span<float> samples) { return Take(samples); },
            Voice::Feeding::OnMainThread);
    }
    if (m_voice) {
        m_voice->Update({.gain = Audio::GainOf("bus:/"), .pitch = m_frequency / static_cast<float>(m_sampleRate)},
                        m_paused);
    } else if (!m_paused) {
        // For example, 0.02 s at 44100 frames a second is 882 frames, or 1764 samples in stereo.
        const std::size_t played = static_cast<std::size_t>(RoundToInt(delta * m_frequency)) * m_channels;
        m_position = (m_position + std::min(played, m_allowance)) % m_ring.size();
    }
}

// Gives fewer samples than asked, down to 0, once this frame's allowance is used up.
std::size_t UserSound::Take(std::span<float> samples) {
    const std::size_t count = std::min(samples.size(), m_allowance);
    auto out = samples.begin();
    for (const std::span<float> piece : Lock(m_position, count)) {
        out = std::ranges::copy(piece, out).out;
    }
    m_position = (m_position + count) % m_ring.size();
    m_allowance -= count;
    return count;
}

} // namespace Tovemark::Engine
