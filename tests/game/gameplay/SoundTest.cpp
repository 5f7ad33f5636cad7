/*
 * Listens to the game's real audio output by recording the mix while time runs and measuring its
 * loudness, brightness and peak. Hear plays one event by itself, with its parameters set right
 * after the start, and lets it fade before the next, so recordings can be compared. Other tests
 * watch beat callbacks, parameter ramps and the validity of event handles, and some stop game time
 * to tell which parts follow it.
 */
#include "engine/assets/Assets.h"
#include "game/GameTest.h"
#include "game/gameplay/Mix.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/audio/Gametronome.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

struct SoundTest : GameTest {
    static Mix Listen(double seconds) {
        return Mix::Record([seconds] { RunSeconds(seconds); });
    }

    /// The first second of an event, and then silence again.
    Mix Hear(const EventReference& event, const std::map<std::string, float>& parameters = {}, Vec3 place = {}) {
        const EventInstance instance = manager->Play(event, place);
        for (const auto& [name, value] : parameters) {
            instance.SetParameter(name, value);
        }
        Mix mix = Listen(1);
        manager->Stop(instance);
        Listen(1);
        return mix;
    }

    Ref<AudioManager> manager = Spawn("components: [AudioManager]")->GetComponent<AudioManager>();
    Ref<AudioEvents> events = Spawn("use: audio/AudioEvents.yaml")->GetComponent<AudioEvents>();
};

TEST_F(SoundTest, EachVolumeScalesItsOwnShareOfTheMix) {
    const float music = Hear(events->Main()).Loudness();
    const float effect = Hear(events->Stomp()).Loudness();
    // Both levels are divisors below, so they must be clearly above silence for the shares to mean
    // anything.
    ASSERT_GT(music, 0.02f);
    ASSERT_GT(effect, 0.02f);
    // Each row gives a parameter, its value and the shares of music and effect that should remain.
    // MusicVolume at 0.5, for example, halves the music and leaves the effect at 1.
    const std::tuple<const char*, float, float, float> cases[] = {
        {"MasterVolume", 0.5f, 0.5f, 0.5f}, {"MasterVolume", 0, 0, 0},      {"MusicVolume", 0.5f, 0.5f, 1},
        {"MusicVolume", 0, 0, 1},           {"SoundVolume", 0.5f, 1, 0.5f}, {"SoundVolume", 0, 1, 0}};
    for (const auto& [name, value, musicShare, effectShare] : cases) {
        manager->SetGlobalParameter(name, value);
        // The tolerance is 3 percent of the share plus a small constant, which is all that is left
        // when the share is 0.
        EXPECT_NEAR(Hear(events->Main()).Loudness() / music, musicShare, 0.03f * musicShare + 1e-4f) << name;
        EXPECT_NEAR(Hear(events->Stomp()).Loudness() / effect, effectShare, 0.03f * effectShare + 1e-4f) << name;
        // Back to full volume, so that the next row changes one parameter only.
        manager->SetGlobalParameter(name, 1);
    }
    manager->ToggleMusic(true);
    EXPECT_LT(Hear(events->Main()).Peak(), 1e-4f);
}

TEST_F(SoundTest, TheThemeAnswersItsParameters) {
    const Mix open = Hear(events->Main());
    EXPECT_LT(Hear(events->Main(), {{"DOOR", 0}}).Brightness(), 0.7f * open.Brightness());
    EXPECT_LT(Hear(events->Main(), {{"END_LOOP", 1}}).Peak(), 1e-4f);
    EXPECT_NE(Hear(events->Main(), {{"SECTION", 4}, {"MAIN_MOOD", 1}}).Loudness(),
              Hear(events->Main(), {{"SECTION", 4}}).Loudness());

    // The samples alternate between two channels, so Loudness(1, 2) reads the right one and
    // Loudness(0, 2) the left. The source lies at x 10, to the right, and IS_PANNING at 0 has to
    // even out the two sides.
    const Mix right = Hear(events->Main(), {{"IS_RADIO", 1}}, {10, 0, 3});
    const Mix centred = Hear(events->Main(), {{"IS_RADIO", 1}, {"IS_PANNING", 0}}, {10, 0, 3});
    EXPECT_GT(right.Loudness(1, 2), 2 * right.Loudness(0, 2));
    EXPECT_NEAR(centred.Loudness(1, 2) / centred.Loudness(0, 2), 1, 0.3f);
    EXPECT_LT(Hear(events->Main(), {{"IS_RADIO", 1}}, {100, 0, 30}).Loudness(), right.Loudness() / 3);
}

TEST_F(SoundTest, BeatsKeepTheTempoAndTheTunesLoopOnIt) {
    std::vector<double> times;
    const EventInstance music = manager->Play(events->Main());
    music.SetBeatCallback([&](Beat beat) {
        // Bars and beats count from 1 with four beats to a bar: bar 2, beat 1 gives 5, which must
        // come when four times are already stored.
        EXPECT_EQ((beat.bar - 1) * 4 + beat.beat, std::ssize(times) + 1);
        times.push_back(Time::RealTime());
    });
    // Game time stands still from here on, so the beats have to follow real time.
    Time::SetScale(0);
    RunSeconds(34);
    // At 112 beats a minute, the 64th beat falls 33.75 s after the first and a 65th would come at
    // 34.29 s, so 34 s hold exactly 64.
    ASSERT_THAT(times, SizeIs(64));
    EXPECT_NEAR(times.back() - times.front(), 63 * 60.0 / 112, 0.02);

    // The loop of 64 beats ends at about 34.29 s, inside this recording from 34 to 34.6 s.
    // Checking short pieces finds a gap that the loudness of the whole would hide.
    const Mix acrossTheSeam = Listen(0.6);
    for (auto piece = acrossTheSeam.samples.begin() + 1000; piece + 2000 < acrossTheSeam.samples.end(); piece += 2000) {
        EXPECT_GT((Mix{{piece, piece + 2000}}).Loudness(), 0.002f);
    }
    for (const char* tune : {"Menu/Band", "Menu/Bells", "Book/Band", "Book/Clarinet", "Radio/Band", "Radio/Horns"}) {
        EXPECT_NEAR(Assets::Load<SoundSample>(Format("audio/music/{0}.ogg", tune))->Seconds(), 64 * 60.0 / 112, 1e-4);
    }
    music.SetPaused(true);
    const std::size_t heard = times.size();
    RunSeconds(2);
    EXPECT_THAT(times, SizeIs(heard));
}

TEST_F(SoundTest, TwentyImpactsAtOnceDoNotClip) {
    for (int i = 0; i < 4; ++i) {
        for (const EventReference& impact : {events->ShoeImpactHard(), events->ShoeImpactSoft(),
                                             events->ShoeImpactWood(), events->ShoeImpactMetal(), events->Stomp()}) {
            manager->PlayOneShot(impact);
        }
    }
    // Four rounds of five impacts make the twenty. The lower bound proves that they were heard at
    // all, so that staying within 1 means something.
    const float peak = Listen(1).Peak();
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1);
}

TEST_F(SoundTest, EachHandOverStopsItsOwnInstancesAndStaleHandlesAreHarmless) {
    const EventInstance first = manager->Play(events->Main());
    manager->StopEventInstanceAfterSceneLoad();
    RunSeconds(1);
    const EventInstance second = manager->Play(events->Pause());
    manager->StopEventInstanceAfterSceneLoad();
    EXPECT_FALSE(manager->GetCurrentInstance().IsValid());
    // The first hand-over is now 2.8 s old and the second 1.8 s, so only the first instance may
    // have ended. A shared timer would stop both together or neither.
    RunSeconds(1.8);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(manager->IsPlaying(second));

    // The handle is stale by now. Starting it, ramping it or playing an unknown event must log no
    // error.
    first.Start();
    manager->TweenParameter(first, "DOOR", 1, 0.1f);
    manager->PlayOneShot({"event:/No/Such"});
    manager->PlayOneShot(events->Segway(), 0.1f);
    RunSeconds(1);
    EXPECT_FALSE(second.IsValid());
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(SoundTest, RampsAndTheMetronomeRunInGameTime) {
    std::string beats;
    Gametronome::OnBeat += [&](const Sender&, std::uint32_t count) { beats += Format("G{0}", count); };
    Gametronome::OnLocalBeat += [&](const Sender&, std::uint32_t count) { beats += Format("l{0}", count); };
    ASSERT_TRUE(Gametronome::IsAlive());
    const EventInstance music = manager->Play(events->Main());
    manager->TweenParameter(music, "DOOR", 0.3f, 0);
    manager->TweenParameter(music, "DOOR", 0, 1.5f);
    // This is half of the 1.5 s ramp. The two seconds at time scale 0 that follow must not move it
    // further.
    RunSeconds(0.75);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_NEAR(music.Parameter("DOOR"), 0.5f, 0.02f);
    Time::SetScale(1);
    LevelState::OnLevelStarted.Invoke();
    RunSeconds(0.6);
    // The level start sets the local count back to 1 while the global count goes on to 2.
    EXPECT_EQ(beats, "G1l1G2l1");
}

} // namespace
} // namespace Tovemark::Games::Brantlow
