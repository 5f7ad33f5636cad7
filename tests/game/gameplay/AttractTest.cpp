/*
 * Plays a real clip through VideoPlayer and VideoAudioPlayback and compares the picture and the
 * recorded sound with the source file. Two shorter tests cover a screen without a player and a
 * file that is no clip.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/VorbisReader.h"
#include "game/GameTest.h"
#include "game/gameplay/attract/VideoAudioPlayback.h"

#include <numeric>

namespace Tovemark::Games::Brantlow {
namespace {

using AttractTest = GameTest;

// Sum of the squared samples. It compares loudness without needing the two recordings to line up,
// and the 0.0 keeps the sum in double.
double Energy(std::span<const float> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

TEST_F(AttractTest, TheClipShowsMovingPicturesSoundsThroughTheRingAndEnds) {
    const Ref<VideoPlayer> player =
        Spawn("components: [VideoPlayer: {clip: attract/Clip.ogv}, VideoAudioPlayback]")->GetComponent<VideoPlayer>();
    int ends = 0;
    player->OnLoopPointReached += [&] { ++ends; };
    ASSERT_TRUE(Audio::StartRecording());
    RunSeconds(1);
    const std::vector early(player->Picture()->Pixels().begin(), player->Picture()->Pixels().end());
    RunSeconds(1);
    EXPECT_FALSE(std::ranges::equal(early, player->Picture()->Pixels()));
    // Rows are stored bottom first with four bytes to a pixel, so the last row in memory is the
    // top one. At 2 by 2 pixels, 16 bytes less 4 * 2 gives byte 8, where the top row starts.
    const std::uint8_t* topLeft = &early[early.size() - 4 * player->Picture()->Size().x];
    EXPECT_GT(topLeft[2], topLeft[0] + 20) << "the sky is blue, and at the top";

    VorbisReader source(Assets::Load<VideoClip>("attract/Clip.ogv")->Bytes());
    // Room for two channels: seconds times sample rate gives the frames, and each frame takes two
    // floats.
    std::vector<float> authored(static_cast<std::size_t>(source.Seconds() * source.SampleRate()) * 2);
    source.Read(authored, false);
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    EXPECT_NEAR(Time::RealTime(), source.Seconds(), 0.3);
    EXPECT_NEAR(Energy(Audio::StopRecording()) / Energy(authored), 1, 0.3);
    // Another second past the end shows that the clip neither loops nor reports its end twice.
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AttractTest, WithoutAPlayerTheScreenStillShows) {
    Spawn("components: [ScreenDocument, AttractionScreen, VideoAudioPlayback]");
    RunSeconds(6);
    EXPECT_EQ(m_log.Errors().size(), 1U);
    EXPECT_EQ(m_log.Warnings().size(), 1U);
}

TEST_F(AttractTest, AFileThatIsNoClipIsAMistakeInTheContent) {
    // The text opens with the mark of an Ogg page, so looking at the first bytes is not enough to
    // reject it. Loading must give nothing and log the mistake.
    AddAsset("broken.ogv", "OggS and then nothing of the kind");
    EXPECT_FALSE(Assets::Load<VideoClip>("broken.ogv"));
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("assets/broken.ogv:1: it holds no Theora video"));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
