/*
 * Turns a set of changed documents into signals, either at once on the calling thread or later by
 * queueing the same function on the action queue.
 */
#include "game/save/SaveGameEvents.h"

#include "game/foundation/ActionQueue.h"

namespace Tovemark::Games::Brantlow::ORM {

void SaveGameEvents::InvokeEvent(SaveGameOption change) {
    const auto raise = [change](SaveGameOption document, const Signal<SaveGameOption>& signal) {
        if (HasFlag(change, document)) {
            // Observers get the whole set: for Levels and Stats together (1 + 2), both document
            // signals pass 3.
            signal.Invoke(nullptr, change);
        }
    };
    raise(SaveGameOption::Levels, OnUpdatedLevel);
    raise(SaveGameOption::Stats, OnUpdatedStats);
    raise(SaveGameOption::Settings, OnUpdatedSettings);
    OnUpdatedSaveGame.Invoke(nullptr, change);
}

void SaveGameEvents::InvokeEventMainThread(SaveGameOption change) {
    ActionQueue::Enqueue(&InvokeEvent, change, FramePhase::None);
}

} // namespace Tovemark::Games::Brantlow::ORM
