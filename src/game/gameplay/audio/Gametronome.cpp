#include "game/gameplay/audio/Gametronome.h"

#include "engine/core/Time.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::Game {

void Gametronome::OnActivate() {
    LevelState::OnLevelStarted += Bind(this, &Gametronome::ResetLocalBeatTime);
}

void Gametronome::OnDeactivate() {
    LevelState::OnLevelStarted -= Bind(this, &Gametronome::ResetLocalBeatTime);
}

void Gametronome::OnFrame() {
    Advance(m_beat, OnBeat);
    Advance(m_localBeat, OnLocalBeat);
}

void Gametronome::Advance(Counter& counter, const Signal<std::uint32_t>& signal) {
    const float period = 60 / m_bpm;
    counter.timeLeft = (counter.timeLeft < 0 ? period : counter.timeLeft) - Time::Delta();
    if (counter.timeLeft <= 0) {
        counter.timeLeft = period;
        signal.Invoke(this, ++counter.count);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
