/*
 * Plays a clip by working out in each frame how much of it is due, and decoding up to there.
 * OnFrame opens the readers once preparing was requested, advances two clocks by the same step,
 * hands out the sound and then shows the picture. m_time drives the pictures and returns to 0 at
 * the end, while m_timePlayed drives the sound and runs on.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/audio/VorbisReader.h"
#include "engine/core/Time.h"
#include "engine/video/TheoraReader.h"

namespace Tovemark::Engine {
namespace {

constexpr double SOUND_LEAD_SECONDS = 0.15;
/// After a stall the clip goes on from where it was, and does not decode its way through the gap.
constexpr float LONGEST_STEP = 0.25f;

} // namespace

void VideoClip::LoadFile(const AssetFile& file, ReadContext&) {
    m_bytes = file.ReadBytes();
    // Each throws when its stream is missing.
    const TheoraReader pictures(m_bytes);
    // Both readers serve only as a test of the file here; a player opens its own.
    const VorbisReader sound(m_bytes);
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::m_clip)
        .Field("loop", &VideoPlayer::m_loop)
        .Field("playbackSpeed", &VideoPlayer::m_playbackSpeed);
}

VideoPlayer::VideoPlayer() = default;

// Defined here because deleting the two readers needs their full types, which the header only
// declares.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    Prepare();
    m_playing = true;
}

int VideoPlayer::AudioChannels() const {
    return m_sound->Channels();
}

int VideoPlayer::AudioSampleRate() const {
    return m_sound->SampleRate();
}

void VideoPlayer::OnFrame() {
    if (m_wantsPreparing && !IsPrepared() && m_clip) {
        // The sound comes before Rewind because IsPrepared looks at m_pictures alone: if opening
        // the sound throws, the player does not count as prepared.
        m_sound = std::make_unique<VorbisReader>(m_clip->Bytes());
        Rewind();
        m_picture.Resize(m_pictures->Size());
        OnPrepareCompleted.Raise();
    }
    if (!IsPlaying()) {
        return;
    }
    // The cap applies before the speed, so a stall of 2 seconds at double speed moves the clip by
    // 0.5 seconds.
    const float step = std::min(Time::UnscaledDelta(), LONGEST_STEP) * m_playbackSpeed;
    m_time += step;
    m_timePlayed += step;
    FeedSound();
    if (!ShowDuePictures()) {
        Rewind();
        m_playing = m_loop;
        if (!m_loop) {
            m_sound->Seek(0);
        }
        // Raised last, so that a handler which calls Play is not overruled by the assignment to
        // m_playing.
        OnLoopPointReached.Raise();
    }
}

void VideoPlayer::Rewind() {
    m_pictures = std::make_unique<TheoraReader>(m_clip->Bytes());
    m_time = 0;
    m_picturesDecoded = 0;
}

bool VideoPlayer::ShowDuePictures() {
    // The first picture is due at time 0, hence the 1: at 30 pictures a second, 0.5 seconds make
    // 15 + 1 = 16.
    const auto due = static_cast<std::int64_t>(m_time * m_pictures->FrameRate()) + 1;
    if (m_picturesDecoded == due) {
        return true;
    }
    // Late pictures are all decoded, because later ones build on them, but only the last is
    // copied.
    for (; m_picturesDecoded < due; ++m_picturesDecoded) {
        if (!m_pictures->DecodeNext()) {
            return false;
        }
    }
    m_pictures->CopyTo(m_picture);
    return true;
}

void VideoPlayer::FeedSound() {
    // Taken from the running total, so that rounding does not add up. At 48000 Hz a first step of
    // 0.02 seconds asks for about 8160 frames, the next for about 960.
    const auto due = static_cast<std::int64_t>((m_timePlayed + SOUND_LEAD_SECONDS) * AudioSampleRate());
    m_samples.resize((due - std::exchange(m_framesFed, due)) * AudioChannels());
    if (const std::size_t count = m_sound->Read(m_samples, m_loop)) {
        OnSamplesAvailable.Raise(std::span(m_samples).first(count));
    }
}

void InstallVideo() {
    Types::Register<VideoPlayer>();
    Assets::RegisterFileType<VideoClip>(".ogv");
}

} // namespace Tovemark::Engine
