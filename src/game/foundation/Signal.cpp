/*
 * Passes signals and calls to the action queue in its None phase, for raises off the main thread.
 */
#include "game/foundation/Signal.h"

#include "game/foundation/ActionQueue.h"

namespace Tovemark::Games::EventHandling {

void Signal<void>::Post() const {
    ActionQueue::Enqueue(*this, FramePhase::None);
}

void PostSignalCall(Callback call) {
    ActionQueue::Enqueue(std::move(call), FramePhase::None);
}

} // namespace Tovemark::Games::EventHandling
