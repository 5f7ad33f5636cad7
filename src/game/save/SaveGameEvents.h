#pragma once

#include "game/foundation/Signal.h"
#include "game/save/SaveGameOption.h"

namespace Tovemark::Games::Brantlow::ORM {

template <class T> class UpdatedSaveGameEventArgs {
public:
    explicit UpdatedSaveGameEventArgs(SaveGameOption change) : m_change(change) {}
    SaveGameOption Change() const { return m_change; }

private:
    SaveGameOption m_change;
};

/// Announces loads and changes of the save game. Each signal has no sender and passes the whole change.
class SaveGameEvents {
public:
    static inline Signal<SaveGameOption> OnUpdatedSaveGame;
    static inline Signal<SaveGameOption> OnUpdatedLevel;
    static inline Signal<SaveGameOption> OnUpdatedStats;
    static inline Signal<SaveGameOption> OnUpdatedSettings;

    /// Raises the signal of each changed document, then OnUpdatedSaveGame.
    static void InvokeEvent(SaveGameOption change);
    static void InvokeEventMainThread(SaveGameOption change);
};

} // namespace Tovemark::Games::Brantlow::ORM
