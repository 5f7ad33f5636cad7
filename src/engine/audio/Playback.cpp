/*
 * Runs one sound event on its own clock: parameters, sections, beats, fades and the tracks that
 * play its layers. Start only resets the state and sets m_fresh; the first Update then chooses the
 * section and creates the tracks. Later ones seek parameters, move the fade, count beats, and
 * combine gain, drives and placement into the settings that Advance gives to each track's voice.
 * Track time moves on even when no voice could be opened, so endings do not depend on a device.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Tovemark::Engine {
namespace {

constexpr float SECTION_FADE_SECONDS = 0.35f;
constexpr float SECONDS_AHEAD = 1;
/// A voice is kept this long past its end, for what the sound card has yet to play.
constexpr double TAIL_SECONDS = 0.1;

RandomStream s_variation;

// Moves by the share of `seconds` that has passed: 0.07 of 0.35 seconds is a step of 0.2. A length
// of 0 jumps to the target and avoids the division.
float Approach(float value, float target, float delta, float seconds) {
    return seconds > 0 ? MoveTowards(value, target, delta / seconds) : target;
}

template <class Factors> auto& Factor(Factors& factors, SoundProperty property) {
    return factors[static_cast<std::size_t>(property)];
}

} // namespace

Playback::Playback(const SoundEvent& event) : distances(event.minDistance, event.maxDistance), m_event(event) {
    for (const auto& [name, parameter] : event.parameters) {
        m_parameters[name] = {parameter.value, parameter.value};
    }
}

void Playback::Start() {
    m_tracks.clear();
    Audio::MakeRoomFor(*this);
    m_state = PlaybackState::Playing;
    m_fresh = true;
    m_fade = m_event.fadeIn > 0 ? 0 : 1;
    m_gainVariation = 1 - s_variation.Range(0.f, m_event.volumeVariation);
    // The variation is in semitones: a draw of 12 doubles the pitch, -12 halves it.
    m_pitchVariation = std::exp2(s_variation.Range(-m_event.pitchVariation, m_event.pitchVariation) / 12);
}

void Playback::Stop(StopMode mode) {
    // A paused playback gets no time, so its fade would not end; a fresh one has not sounded yet.
    // Both stop at once.
    if (mode == StopMode::Immediate || m_fresh || paused) {
        m_tracks.clear();
        m_state = PlaybackState::Stopped;
    } else if (m_state == PlaybackState::Playing) {
        m_state = PlaybackState::Stopping;
    }
}

float Playback::Parameter(std::string_view name) const {
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? 0 : found->second.target;
}

void Playback::SetParameter(std::string_view name, float value) {
    if (const auto found = m_parameters.find(name); found != m_parameters.end()) {
        found->second.target = value;
    }
}

void Playback::Update(float delta, const Pose& listener) {
    if (m_state == PlaybackState::Stopped) {
        return;
    }
    // The first frame takes no time, so that the sound and its first beat begin at 0.
    delta = paused || m_fresh ? 0 : delta;
    position = attachment ? attachment->Position() : position;
    // Has to run before m_fresh is cleared, since a fresh playback takes its parameters without
    // seeking.
    SeekParameters(delta);
    if (std::exchange(m_fresh, false)) {
        EnterSection();
    }
    const bool stopping = m_state == PlaybackState::Stopping;
    m_fade = Approach(m_fade, stopping ? 0 : 1, delta, stopping ? m_event.fadeOut : m_event.fadeIn);
    m_sectionTime += delta;
    CountBeats();

    const float gain = volume * m_event.volume * m_gainVariation * m_fade * Audio::GainOf(m_event.bus);
    const Factors factors = Drive({gain, m_pitchVariation, 1, 1, 1}, m_event.drives);
    const VoiceSettings placed = Place(listener, factors);
    for (Track& track : m_tracks) {
        Advance(track, delta, factors, placed);
    }
    m_tracks.remove_if([this](const Track& track) {
        return track.fade == 0 || (!m_event.loop && track.time >= track.sample->Seconds() + TAIL_SECONDS);
    });
    // A beat callback may have called Start, which empties the tracks and sets m_fresh; without
    // that test the restart would end here.
    if ((stopping && m_fade == 0) || (m_tracks.empty() && !m_event.loop && !m_fresh)) {
        Stop(StopMode::Immediate);
    }
}

void Playback::SeekParameters(float delta) {
    for (auto& [name, parameter] : m_parameters) {
        const float speed = m_event.parameters.At(name).seekSpeed;
        parameter.value =
            m_fresh || speed <= 0 ? parameter.target : MoveTowards(parameter.value, parameter.target, speed * delta);
    }
}

// Layers that name sections fade out, and those that name the new one enter with a newly drawn
// sample, even if the same layer was just playing. Layers without sections play on across the
// change, so they enter only when there are no tracks, as after Start.
void Playback::EnterSection() {
    m_section = WantedSection();
    m_sectionTime = 0;
    m_beatsPassed = 0;
    const bool starting = m_tracks.empty();
    for (Track& track : m_tracks) {
        track.leaving = !track.layer->sections.empty();
    }
    for (const SoundLayer& layer : m_event.layers) {
        const bool enters = layer.sections.empty() ? starting : std::ranges::count(layer.sections, m_section) > 0;
        if (enters && !layer.samples.empty()) {
            m_tracks.push_back({&layer, layer.samples[s_variation.Range(0, static_cast<int>(layer.samples.size()))]});
        }
    }
}

// With a tempo, a section change waits for the next beat; without one it happens at once. At 120
// beats a minute and 4 to the bar, 2.5 seconds into a section is beat index 5, reported as beat 2
// of bar 2. A frame that spans several beats reports only the latest.
void Playback::CountBeats() {
    const bool beatIsDue = m_event.tempo > 0 && m_sectionTime * m_event.tempo / 60 >= m_beatsPassed && !paused;
    if ((beatIsDue || m_event.tempo <= 0) && WantedSection() != m_section) {
        EnterSection();
    }
    if (beatIsDue) {
        const int beat = static_cast<int>(m_sectionTime * m_event.tempo / 60);
        m_beatsPassed = beat + 1;
        Guard([&] { onBeat({beat % m_event.beatsPerBar + 1, beat / m_event.beatsPerBar + 1, m_event.tempo}); });
    }
}

void Playback::Advance(Track& track, float delta, const Factors& eventFactors, const VoiceSettings& placed) {
    const Factors factors = Drive(eventFactors, track.layer->drives);
    const float pitch = Factor(factors, SoundProperty::Pitch);
    if (!track.voice && AudioDevice::IsOpen()) {
        OpenVoice(track);
    }
    // Time is counted in the sample's own seconds: at pitch 2, a frame of 0.1 uses up 0.2.
    track.time += delta * pitch;
    track.fade = Approach(track.fade, track.leaving ? 0 : 1, delta, SECTION_FADE_SECONDS);
    if (track.voice) {
        const float gain = placed.gain * Factor(factors, SoundProperty::Volume) * track.layer->volume * track.fade;
        track.voice->Update({gain, pitch, Factor(factors, SoundProperty::Brightness), placed.pan}, paused);
    }
}

void Playback::OpenVoice(Track& track) const {
    const SoundSample& sample = *track.sample;
    // The device may open after the track began, so decoding joins in at the track's time: 7.5
    // seconds into a loop of 3 is 1.5.
    const double from = m_event.loop ? std::fmod(track.time, sample.Seconds()) : track.time;
    track.voice = std::make_unique<Voice>(sample.Channels(), sample.SampleRate(), SECONDS_AHEAD,
                                          sample.Decoder(from, m_event.loop), Voice::Feeding::OnAudioThread);
}

// The event's own parameter hides a global one of the same name. Curves multiply, and the factors
// are a copy, so one layer's drives do not reach the next.
Playback::Factors Playback::Drive(Factors factors, const std::vector<SoundDrive>& drives) const {
    for (const SoundDrive& drive : drives) {
        const auto own = m_parameters.find(drive.parameter);
        const float value = own == m_parameters.end() ? Audio::GlobalParameter(drive.parameter) : own->second.value;
        Factor(factors, drive.property) *= drive.curve.Evaluate(value);
    }
    return factors;
}

VoiceSettings Playback::Place(const Pose& listener, const Factors& factors) const {
    if (!m_event.spatial) {
        return {};
    }
    // Undoing the listener's rotation puts the offset in its own axes, so x tells left from right.
    const Vec3 offset = glm::conjugate(listener.rotation) * (position - listener.position);
    const float distance = glm::length(offset);
    // With distances 2 and 10, a sound at 6 gets 2/6 times 0.5, about 0.17, and at 10 it is
    // silent. The small minimum avoids dividing by zero at the listener.
    const float falloff = std::min(1.f, distances.x / std::max(distance, 1e-3f)) *
                          (1 - InverseLerp(distances.x, std::max(distances.x, distances.y), distance));
    const float panning = Factor(factors, SoundProperty::Panning);
    return {.gain = Lerp(1.f, falloff, Factor(factors, SoundProperty::Distance)),
            .pan = panning > 0 ? std::optional(Normalized(offset).x * panning) : std::nullopt};
}

// Parameter gives the target, not the value still seeking it, so a slow seek does not delay the
// section. An unknown name gives section 0.
int Playback::WantedSection() const {
    return RoundToInt(Parameter(m_event.sectionParameter));
}

} // namespace Tovemark::Engine
