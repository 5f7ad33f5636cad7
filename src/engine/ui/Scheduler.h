#pragma once

#include "engine/core/Delegate.h"

namespace Tovemark::Engine {

class Element;

/// A handle to a call on an element's schedule. The clock is real time, in milliseconds, and it runs while the element
/// is attached, displayed or not. Dropping the handle cancels nothing, and an empty handle is harmless.
class ScheduledItem {
public:
    ScheduledItem() = default;

    /// Puts off the first call, which otherwise comes with the next pass.
    ScheduledItem StartingIn(long milliseconds) const;
    /// At most one call a pass, and none is made up for.
    ScheduledItem Every(long milliseconds) const;

    void Pause() const;
    /// Also starts a single call that has been made over again.
    void Resume() const;
    bool IsActive() const;

private:
    friend class Scheduler;
    struct State;

    std::shared_ptr<State> m_state;
};

class Scheduler {
public:
    static ScheduledItem Add(Element& owner, Callback call);
    /// For the frame loop: makes the calls that are due, in the order they were scheduled.
    static void Run();
};

} // namespace Tovemark::Engine
