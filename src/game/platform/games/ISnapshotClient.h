#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Task.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

NAMED_ENUM(SnapshotStatus, int, Success, AuthenticationError, BadInputError, InternalError);

struct Snapshot {
    SnapshotStatus status = SnapshotStatus::Success;
    std::string name;
    /// In UTC.
    DateTime lastModified;
    /// Filled by Read.
    std::string data;

    bool Succeeded() const { return status == SnapshotStatus::Success; }
};

/// The signed-in player's saved games in the cloud. Main thread; each task completes there, later.
class ISnapshotClient {
public:
    virtual ~ISnapshotClient() = default;

    /// A snapshot that does not exist opens empty. Of conflicting versions the most recently saved wins.
    virtual Task<Snapshot> Open(std::string name) = 0;
    virtual Task<Snapshot> Read(Snapshot opened) = 0;
    virtual Task<Snapshot> Commit(Snapshot opened, std::string data) = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
