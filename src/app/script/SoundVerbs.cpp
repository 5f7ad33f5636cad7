/*
 * Adds a step that records the game's mix for some seconds of real time and writes it as a WAV
 * file.
 */
#include "app/script/Verbs.h"
#include "engine/audio/Audio.h"
#include "engine/os/Files.h"

namespace Tovemark::App {
namespace {

/// 16-bit stereo.
std::string EncodeWave(const std::vector<float>& samples) {
    std::string bytes;
    // Lowest byte first, as the format wants: 258 in two bytes is 2, 1.
    const auto put = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> (8 * i));
        }
    };
    constexpr std::size_t FRAME_BYTES = 4;
    bytes += "RIFF";
    // The 36 are the header bytes after this field; each sample adds two.
    put(36 + 2 * samples.size(), 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(Audio::RECORDING_RATE, 4);
    put(Audio::RECORDING_RATE * FRAME_BYTES, 4);
    put(FRAME_BYTES, 2);
    put(16, 2);
    bytes += "data";
    put(2 * samples.size(), 4);
    for (const float sample : samples) {
        // Without the clamp, a sample above 1 would wrap round to a negative one.
        put(static_cast<std::uint16_t>(RoundToInt(std::clamp(sample, -1.f, 1.f) * 32767)), 2);
    }
    return bytes;
}

Routine RecordSound(const ScriptStep& step) {
    // Read first, so that a bad number fails before recording starts.
    const float seconds = step.Number(1);
    if (!Audio::StartRecording()) {
        step.Fail("the mix cannot be rendered to memory");
    }
    co_await Yield::WaitSecondsRealtime(seconds);
    Files::Write(step.Word(0), EncodeWave(Audio::StopRecording()));
}

} // namespace

void AddSoundVerbs(ScriptVerbs& verbs) {
    verbs.emplace("record-sound", RecordSound);
}

} // namespace Tovemark::App
