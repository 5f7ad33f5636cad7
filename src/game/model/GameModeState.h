#pragma once

#include "engine/core/DateTime.h"
#include "game/foundation/Signal.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The clock and counters of a timed run, in milliseconds. The timer counts while the run is neither paused nor
/// frozen. Pauses nest, and are counted and announced in the adventure too. Main thread.
class GameModeState {
public:
    static inline Signal<> OnStarted;
    static inline Signal<> OnPaused;
    static inline Signal<> OnResumed;
    static inline Signal<> OnEnded;
    /// The timer starts or stops counting.
    static inline Signal<> OnTimerChanged;
    static inline Signal<> OnFreeze;
    /// Nothing raises this: to see a freeze end, poll HasFreezeTimer.
    static inline Signal<> OnUnfreeze;

    static int ShoesUsed() { return m_shoeCount; }
    static unsigned CheatsUsed() { return m_cheats; }
    static bool IsRunning() { return m_startTime != 0 && m_endTime == 0; }
    static bool IsPaused() { return m_pauseCount > 0; }

    /// Pauses and freezes included.
    static TimeSpan TotalTime();
    static std::int64_t Timer();
    static TimeSpan TimerTimeSpan() { return TimeSpan::FromMilliseconds(Timer()); }

    /// The freeze that is left.
    static std::int64_t FreezeTimer();
    /// The same, supposing that the timer counts.
    static std::int64_t FreezeTimerRaw();
    static bool HasFreezeTimer() { return FreezeTimer() > 0; }

    /// A run starts paused.
    static void Start(float timeOffset);
    static void Pause();
    /// With `force`, ends all pauses at once.
    static void Resume(bool force = false);
    static void End();
    static void Freeze(std::int64_t freezeTimeMs);
    static void AddShoesUsed(int count) { m_shoeCount += count; }
    static void RecordCheatUsage() { ++m_cheats; }
    /// Leaves no run, paused once. A remaining freeze stays until the next Start.
    static void Clear();

private:
    static void CloseInterval();

    static inline unsigned m_cheats = 0;
    static inline int m_shoeCount = 0;
    static inline int m_pauseCount = 0;
    static inline std::int64_t m_startTime = 0;
    static inline std::int64_t m_endTime = 0;
    static inline std::int64_t m_timerStoredTime = 0;
    /// When the timer last began to count; 0 while it does not.
    static inline std::int64_t m_timerStartTime = 0;
    /// While the timer counts, measured from m_timerStartTime.
    static inline std::int64_t m_freezeValue = 0;
};

} // namespace Tovemark::Games::Brantlow::ORM
