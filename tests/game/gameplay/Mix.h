#pragma once

#include "engine/audio/Audio.h"
#include <gmock/gmock.h>

namespace Tovemark::Games::Brantlow {

/// A stretch of the rendered mix.
struct Mix {
    std::vector<float> samples;

    /// Of one channel, or of both.
    float Loudness(std::size_t first = 0, std::size_t stride = 1) const {
        double sum = 0;
        for (std::size_t i = first; i < samples.size(); i += stride) {
            sum += samples[i] * samples[i];
        }
        return static_cast<float>(std::sqrt(sum * static_cast<double>(stride) / static_cast<double>(samples.size())));
    }

    /// How much of it is high notes: the loudness of its slope against its own.
    float Brightness() const {
        Mix slope;
        std::transform(samples.begin() + 2, samples.end(), samples.begin(), std::back_inserter(slope.samples),
                       std::minus());
        return slope.Loudness() / Loudness();
    }

    float Peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

    /// What the game plays while `run` lets time pass.
    static Mix Record(const std::function<void()>& run) {
        EXPECT_TRUE(Audio::StartRecording());
        run();
        return {Audio::StopRecording()};
    }
};

} // namespace Tovemark::Games::Brantlow
