#pragma once

#include "engine/audio/UserSound.h"
#include "engine/video/VideoPlayer.h"
#include "game/Prelude.h"

#include <deque>

namespace Tovemark::Games::Brantlow::Game {

/// Starts the video on its object and plays that video's sound through a ring buffer, a shade faster or slower as
/// needed to keep the latency steady. The counts called samples are frames, of one sample for each channel.
class VideoAudioPlayback : public Component {
public:
    static constexpr int LATENCY_MS = 50;
    static constexpr int DRIFT_MS = 1;
    static constexpr float DRIFT_CORRECTION_PERCENTAGE = 0.5f;

    /// Gives the latency in milliseconds.
    static inline Event<int> OnAudioStarted;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Prepared();
    void SamplesAvailable(std::span<const float> samples);
    void LoopPointReached();
    void CorrectDrift();
    void FillRing();

    Ref<VideoPlayer> mVideoPlayer;
    std::unique_ptr<UserSound> mSound;
    std::deque<float> mBuffer;
    int mChannels = 0;
    int mSampleRate = 0;
    int mDriftThresholdSamples = 0;
    int mTargetLatencySamples = 0;
    int mAdjustedLatencySamples = 0;
    int mActualLatencySamples = 0;
    int mMinimumSamplesWritten = std::numeric_limits<int>::max();
    std::int64_t mTotalSamplesWritten = 0;
    std::int64_t mTotalSamplesRead = 0;
    /// The place in the ring up to which it has been written.
    std::size_t mLastReadPosition = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
