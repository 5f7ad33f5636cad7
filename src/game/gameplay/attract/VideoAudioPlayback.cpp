#include "game/gameplay/attract/VideoAudioPlayback.h"

namespace Tovemark::Games::Brantlow::Game {

void VideoAudioPlayback::OnFirstFrame() {
    mVideoPlayer = GetComponent<VideoPlayer>();
    if (!mVideoPlayer) {
        Log::Warning(this, "A VideoPlayer is required.");
        return;
    }
    mVideoPlayer->OnPrepareCompleted += Bind(this, &VideoAudioPlayback::Prepared);
    mVideoPlayer->OnLoopPointReached += Bind(this, &VideoAudioPlayback::LoopPointReached);
    mVideoPlayer->Prepare();
}

void VideoAudioPlayback::Prepared() {
    mChannels = mVideoPlayer->AudioChannels();
    mSampleRate = static_cast<int>(static_cast<float>(mVideoPlayer->AudioSampleRate()) * mVideoPlayer->PlaybackSpeed());
    mDriftThresholdSamples = mSampleRate * DRIFT_MS / 1000;
    mTargetLatencySamples = mAdjustedLatencySamples = mActualLatencySamples = mSampleRate * LATENCY_MS / 1000;
    mSound = std::make_unique<UserSound>(mChannels, mSampleRate, mTargetLatencySamples * mChannels);
    mVideoPlayer->OnSamplesAvailable += Bind(this, &VideoAudioPlayback::SamplesAvailable);
    mVideoPlayer->Play();
    OnAudioStarted.Raise(LATENCY_MS);
}

void VideoAudioPlayback::SamplesAvailable(std::span<const float> samples) {
    const int frames = static_cast<int>(samples.size()) / mChannels;
    mBuffer.insert(mBuffer.end(), samples.begin(), samples.end());
    mTotalSamplesWritten += frames;
    if (frames > 0 && frames < mMinimumSamplesWritten) {
        mMinimumSamplesWritten = frames;
        mAdjustedLatencySamples = std::max(frames, mTargetLatencySamples);
    }
    CorrectDrift();
}

void VideoAudioPlayback::CorrectDrift() {
    const auto waiting = static_cast<double>(mTotalSamplesWritten - mTotalSamplesRead);
    mActualLatencySamples = static_cast<int>(0.93 * mActualLatencySamples + 0.03 * waiting);
    const int drift = mActualLatencySamples - mAdjustedLatencySamples;
    const int direction = (drift > mDriftThresholdSamples) - (drift < -mDriftThresholdSamples);
    const auto correction = static_cast<int>(static_cast<float>(mSampleRate) * DRIFT_CORRECTION_PERCENTAGE / 100);
    mSound->SetFrequency(static_cast<float>(mSampleRate + direction * correction));
}

void VideoAudioPlayback::LoopPointReached() {
    if (mSound && !mVideoPlayer->IsLooping()) {
        mSound->SetPaused(true);
    }
}

void VideoAudioPlayback::OnFrame() {
    if (mSound && mTotalSamplesWritten > mAdjustedLatencySamples) {
        mSound->Play();
        FillRing();
    }
}

void VideoAudioPlayback::FillRing() {
    const std::size_t position = mSound->Position();
    const std::size_t played = (position + mSound->Length() - mLastReadPosition) % mSound->Length();
    if (played > mBuffer.size()) {
        return;
    }
    for (const std::span<float> piece : mSound->Lock(mLastReadPosition, played)) {
        std::copy_n(mBuffer.begin(), piece.size(), piece.begin());
        mBuffer.erase(mBuffer.begin(), mBuffer.begin() + std::ssize(piece));
    }
    mLastReadPosition = position;
    mTotalSamplesRead += static_cast<std::int64_t>(played) / mChannels;
}

} // namespace Tovemark::Games::Brantlow::Game
