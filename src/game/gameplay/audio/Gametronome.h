#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// The game's metronome, in game time and unrelated to the music. The global beat counts from its creation, the local
/// one from the start of the level.
class Gametronome : public LazySingletonBehaviour<Gametronome> {
public:
    static inline Signal<std::uint32_t> OnBeat;
    static inline Signal<std::uint32_t> OnLocalBeat;

    /// Asking also brings the clock into being.
    static bool IsAlive() { return Instance(); }

    float BPM() const { return m_bpm; }
    void SetBPM(float bpm) { m_bpm = bpm; }
    void ResetBeatTime() { m_beat = {}; }
    void ResetLocalBeatTime() { m_localBeat = {}; }

private:
    struct Counter {
        /// Negative when the next frame starts a new period.
        float timeLeft = -1;
        std::uint32_t count = 0;
    };

    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void Advance(Counter& counter, const Signal<std::uint32_t>& signal);

    float m_bpm = 120;
    Counter m_beat;
    Counter m_localBeat;
};

} // namespace Tovemark::Games::Brantlow::Game
