#pragma once

#include "game/save/SaveGameOption.h"

#include <memory>

namespace Tovemark::Games::Brantlow::ORM {

/// A record of the save game, held by shared_ptr so that it outlasts a reset. Main thread.
/// A setter that really changes a value marks the record's document as pending and raises the change signals.
class SaveGameContentBase : public std::enable_shared_from_this<SaveGameContentBase> {
public:
    virtual ~SaveGameContentBase() = default;

    virtual SaveGameOption Option() const = 0;
    /// Makes this the save game's current record of its kind, without saving or signalling.
    virtual void WriteToSaveGame() = 0;

    void Save(bool force = false, bool ignoreEvents = false) const;

protected:
    template <class T> void Change(T& field, std::type_identity_t<T> value) {
        if (field != value) {
            field = std::move(value);
            Save();
        }
    }
};

/// A record that lives in a list, which is installed as a whole.
class SaveGameContentItemBase : public SaveGameContentBase {
public:
    /// Throws std::logic_error.
    void WriteToSaveGame() override;
};

} // namespace Tovemark::Games::Brantlow::ORM
