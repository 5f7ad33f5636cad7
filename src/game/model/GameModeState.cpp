/*
 * Derives a run's clock from timestamps instead of ticking: the timer is a stored sum plus the
 * open interval since m_timerStartTime. Start leaves one pause, so counting begins with the Resume
 * that ends the last pause, and Pause and End close the interval into the sum. A freeze uses up
 * the beginning of an interval before any time is added.
 */
#include "game/model/GameModeState.h"

#include "engine/core/Time.h"

namespace Tovemark::Games::Brantlow::ORM {

TimeSpan GameModeState::TotalTime() {
    return TimeSpan::FromMilliseconds((m_endTime != 0 ? m_endTime : Time::UnixMs()) - m_startTime);
}

std::int64_t GameModeState::Timer() {
    if (IsPaused() || !IsRunning()) {
        return m_timerStoredTime;
    }
    const std::int64_t interval = Time::UnixMs() - m_timerStartTime;
    // With a freeze of 3000, an interval of 5000 adds 2000, and one of 2000 adds nothing.
    return m_timerStoredTime + std::max<std::int64_t>(interval - m_freezeValue, 0);
}

std::int64_t GameModeState::FreezeTimer() {
    return IsRunning() && !IsPaused() ? FreezeTimerRaw() : std::max<std::int64_t>(m_freezeValue, 0);
}

std::int64_t GameModeState::FreezeTimerRaw() {
    return m_freezeValue < 1 ? 0 : std::max<std::int64_t>(m_freezeValue + m_timerStartTime - Time::UnixMs(), 0);
}

void GameModeState::Start(float timeOffset) {
    Clear();
    m_freezeValue = 0;
    m_startTime = Time::UnixMs() + static_cast<std::int64_t>(timeOffset * 1000);
    OnStarted.Invoke();
}

void GameModeState::Pause() {
    if (IsPaused()) {
        ++m_pauseCount;
        return;
    }
    CloseInterval();
    m_pauseCount = 1;
    OnPaused.Invoke();
    OnTimerChanged.Invoke();
}

void GameModeState::Resume(bool force) {
    if (!IsPaused()) {
        return;
    }
    m_pauseCount = force ? 0 : m_pauseCount - 1;
    if (!IsPaused()) {
        m_timerStartTime = Time::UnixMs();
        OnResumed.Invoke();
        OnTimerChanged.Invoke();
    }
}

void GameModeState::End() {
    // Must come before m_endTime is set, which makes Timer return only the stored sum and would
    // lose the open interval.
    CloseInterval();
    m_endTime = Time::UnixMs();
    OnEnded.Invoke();
    if (!IsPaused()) {
        OnTimerChanged.Invoke();
    }
}

void GameModeState::Freeze(std::int64_t freezeTimeMs) {
    m_freezeValue = std::max<std::int64_t>(m_freezeValue, 0) + freezeTimeMs;
    OnFreeze.Invoke();
}

void GameModeState::Clear() {
    m_cheats = 0;
    m_shoeCount = 0;
    m_pauseCount = 1;
    m_startTime = m_endTime = m_timerStoredTime = m_timerStartTime = 0;
}

/// Changes nothing while the timer is not counting.
void GameModeState::CloseInterval() {
    // The order matters: Timer needs the old freeze, and both calls need the start time that is
    // cleared last.
    m_timerStoredTime = Timer();
    m_freezeValue = FreezeTimer();
    m_timerStartTime = 0;
}

} // namespace Tovemark::Games::Brantlow::ORM
