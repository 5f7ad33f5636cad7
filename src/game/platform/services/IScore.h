/*
 * Describes a leaderboard row as read-only accessors. Services hand rows out as shared pointers to
 * const, singly or in a ScoreList, so a caller can keep a row but not change it through them.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Tovemark::Games::Brantlow::Game {

/// One row of a leaderboard.
class IScore {
public:
    virtual ~IScore() = default;

    virtual const std::string& leaderboardID() const = 0;
    virtual const std::string& userID() const = 0;
    virtual const std::string& userName() const = 0;
    /// Lower is better.
    virtual std::int64_t value() const = 0;
    /// From 1.
    virtual int rank() const = 0;
    virtual DateTime date() const = 0;
};

using ScorePtr = std::shared_ptr<const IScore>;
using ScoreList = std::vector<ScorePtr>;

} // namespace Tovemark::Games::Brantlow::Game
