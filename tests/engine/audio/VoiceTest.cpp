/*
 * Plays voices and a tune on a silent sound card and watches which thread asks for samples, and
 * when. The feeds only count what they write, so the tests compare counts before and after real
 * pauses. Because the sound card runs in real time, the tests sleep as well as run frames, and
 * their bounds leave room for a slow machine.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Threads.h"

#include "support/EngineTest.h"

#include <atomic>
#include <thread>

namespace Tovemark::Engine {
namespace {

using namespace std::chrono_literals;

constexpr int RATE = 44100;

/// With the library's silent sound card, which plays in real time on a thread of its own.
struct VoiceThreadTest : EngineTest {
    VoiceThreadTest() {
        // Has to be set before the sound card is opened, because the library chooses its driver
        // then.
        setenv("ALSOFT_DRIVERS", "null", 1);
        AudioDevice::OpenSoundCard();
    }
    ~VoiceThreadTest() override { AudioDevice::Close(); }

    /// Silence, counting what it writes and whether the main thread ever asked.
    Voice::Feed Counting(std::chrono::microseconds stall = {}) {
        // The lambda holds the fixture's address, so a voice must end before the fixture does;
        // here each is a local of its test.
        return [this, stall](std::span<float> samples) {
            if (Threads::IsMain()) {
                askedOnMain = true;
            }
            std::this_thread::sleep_for(stall);
            std::ranges::fill(samples, 0.f);
            written += samples.size();
            return samples.size();
        };
    }

    // Written by the audio thread and read by the test, hence atomic. Counts floats, so one stereo
    // frame adds two.
    std::atomic<std::size_t> written = 0;
    std::atomic<bool> askedOnMain = false;
};

TEST_F(VoiceThreadTest, ADecodedVoiceIsFedOnTheAudioThreadAsItPlaysAndNotWhilePaused) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    Voice voice(2, RATE, 0.2f, Counting(), Voice::Feeding::OnAudioThread);
    voice.Update({}, false);
    std::this_thread::sleep_for(1s);
    // The queue, and most of the second that played meanwhile, without a frame.
    EXPECT_GT(written, 2 * RATE * 0.6);

    voice.Update({}, true);
    // Gives a feed that is already under way time to finish before the count is taken.
    std::this_thread::sleep_for(100ms);
    const std::size_t paused = written;
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(written, paused);

    voice.Update({}, false);
    std::this_thread::sleep_for(400ms);
    EXPECT_GT(written, paused);
    EXPECT_FALSE(askedOnMain);
}

TEST_F(VoiceThreadTest, VoicesEndWhileTheirFeedsRunAndAreNotFedAfterwards) {
    for (int i = 0; i < 40; ++i) {
        Voice voice(1, RATE, 0.05f, Counting(1ms), Voice::Feeding::OnAudioThread);
        voice.Update({.pan = 0.5f}, false);
        // The voices live from 0 to 1950 microseconds, so their ends fall at different points of a
        // feed that stalls for 1000.
        std::this_thread::sleep_for(std::chrono::microseconds(i * 50));
    }
    std::this_thread::sleep_for(50ms);
    const std::size_t ended = written;
    EXPECT_GT(ended, 0u);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(written, ended);
    EXPECT_FALSE(askedOnMain);
}

TEST_F(VoiceThreadTest, AVoiceThatCopiesFromTheMainThreadIsFedThereInItsUpdate) {
    Voice voice(2, RATE, 0.2f, Counting(), Voice::Feeding::OnMainThread);
    std::this_thread::sleep_for(100ms);
    // Time alone must not feed this voice; it has to wait for its update.
    EXPECT_EQ(written, 0u);
    voice.Update({}, false);
    // All four buffers of a fifth of a second, at once.
    EXPECT_EQ(written, 2u * RATE / 5);
    EXPECT_TRUE(askedOnMain);
}

TEST_F(VoiceThreadTest, ATuneChangesItsSectionAndStopsWhileTheAudioThreadDecodesIt) {
    const EventInstance tune = Audio::CreateInstance({"event:/Music/Main_MUSIC"});
    tune.SetParameter("SECTION", 4);
    tune.SetParameter("MAIN_MOOD", 1);
    tune.Start();
    const auto play = [](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            // Keeps the frames close to real time, so that the audio thread has sound to decode
            // between changes.
            std::this_thread::sleep_for(16ms);
        }
    };
    play(0.5);
    for (const float section : {5, 6, 2}) {
        tune.SetParameter("SECTION", section);
        play(0.3);
    }
    tune.SetPaused(true);
    play(0.1);
    tune.SetPaused(false);
    tune.Stop();
    // Stopping is not immediate: the state passes through Stopping, and the second played next has
    // to bring it to Stopped.
    EXPECT_EQ(tune.State(), PlaybackState::Stopping);
    play(1);
    EXPECT_EQ(tune.State(), PlaybackState::Stopped);
}

} // namespace
} // namespace Tovemark::Engine
